#pragma once
// With the family profile on, the banner and the large banner never share the screen:
// the one shown last hides the other. Without it both calls do nothing.

namespace game {

struct PlayState;

void bannerShown(PlayState& play);       // the ad manager's banner went up
void largeBannerShown(PlayState& play);  // the large banner went up

}  // namespace game
