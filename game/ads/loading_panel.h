#pragma once
// Covers a new scene with its loading panel for 5 seconds, with the banner hidden
// meanwhile.

#include "engine/core/describe.h"

namespace game {

class LoadingPanel : public engine::Described<LoadingPanel> {
public:
    static constexpr const char* kTypeName = "loading";
    static void describe(engine::TypeBuilder<LoadingPanel>& t) {
        t.field("loadingPanel", &LoadingPanel::loadingPanel);
        t.routine("RemovePanel", &LoadingPanel::RemovePanel);
    }

    engine::Ref<engine::GameObject> loadingPanel;  // shown when the scene starts

    void start() override;
    engine::Routine RemovePanel();
};

}  // namespace game
