#pragma once
// An interstitial placement: asks for an interstitial 1 second after its object becomes
// active, or when `ShowAd` is called; either only while the device is online.

#include "engine/core/describe.h"

namespace game {

class AdCaller : public engine::Described<AdCaller> {
public:
    static constexpr const char* kTypeName = "AdCaller";
    static void describe(engine::TypeBuilder<AdCaller>& t) {
        t.operation("ShowAd", &AdCaller::ShowAd);
        t.routine("AskSoon", &AdCaller::AskSoon);
    }

    void ShowAd();
    engine::Routine AskSoon();

protected:
    void onEnable() override;
};

}  // namespace game
