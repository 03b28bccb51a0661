#pragma once
// Covers a new scene with its loading panel for 5 seconds, with the banner hidden
// meanwhile.

#include "engine/core/describe.h"

namespace game {

class loading : public engine::Described<loading> {
public:
    static constexpr const char* kTypeName = "loading";
    static void describe(engine::TypeBuilder<loading>& t) {
        t.field("loadingPanel", &loading::loadingPanel);
        t.routine("RemovePanel", &loading::RemovePanel);
    }

    engine::Ref<engine::GameObject> loadingPanel;  // shown when the scene starts

    void start() override;
    engine::Routine RemovePanel();
};

}  // namespace game
