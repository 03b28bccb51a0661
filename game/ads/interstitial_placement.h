#pragma once
// An interstitial placement: asks for an interstitial 1 second after its object becomes
// active, or when `ShowAd` is called; either only while the device is online.

#include "engine/core/describe.h"

namespace game {

class InterstitialPlacement : public engine::Described<InterstitialPlacement> {
public:
    static constexpr const char* kTypeName = "AdCaller";
    static void describe(engine::TypeBuilder<InterstitialPlacement>& t) {
        t.operation("ShowAd", &InterstitialPlacement::ShowAd);
        t.routine("AskSoon", &InterstitialPlacement::AskSoon);
    }

    void ShowAd();
    engine::Routine AskSoon();

protected:
    void onEnable() override;

private:
    void askForInterstitial();
};

}  // namespace game
