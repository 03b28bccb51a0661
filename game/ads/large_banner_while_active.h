#pragma once
// Shows the large banner while its object is active and hides it when it goes.

#include "engine/core/describe.h"

namespace game {

class LargeBannerWhileActive : public engine::Described<LargeBannerWhileActive> {
public:
    static constexpr const char* kTypeName = "BigBannerHandler";

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
