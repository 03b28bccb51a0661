#pragma once
// With the family profile on, the banner and the large banner never share the screen:
// the one shown last hides the other. Without it both calls do nothing.

namespace engine {
class Runtime;
}

namespace game {

struct PlayState;

void bannerShown(engine::Runtime& runtime, PlayState& play);       // the ad manager's banner
void largeBannerShown(engine::Runtime& runtime, PlayState& play);  // the large banner went up

}  // namespace game
