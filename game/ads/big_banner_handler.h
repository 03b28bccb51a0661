#pragma once
// Shows the large banner while its object is active and hides it when it goes.

#include "engine/core/describe.h"

namespace game {

class BigBannerHandler : public engine::Described<BigBannerHandler> {
public:
    static constexpr const char* kTypeName = "BigBannerHandler";

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
