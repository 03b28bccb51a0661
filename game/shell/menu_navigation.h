#pragma once
// The menus' navigation: one button handler for the start menu's buttons and the
// place links, each button named after what it opens.

#include "engine/core/describe.h"

namespace game {

class MenuNavigation : public engine::Described<MenuNavigation> {
public:
    static constexpr const char* kTypeName = "Next";
    static void describe(engine::TypeBuilder<MenuNavigation>& t) {
        t.operation("OnBtnCLick", &MenuNavigation::OnBtnCLick);
    }

    void start() override;
    void OnBtnCLick();
};

}  // namespace game
