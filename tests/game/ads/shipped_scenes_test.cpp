// The ads over the shipped scenes: no button of any scene lies under the top banner, where
// the child's finger would land on the ad; the loading panel covers every button of its
// scene; the music room's large banner shows while its handler is active; however often
// the menu loads, what outlives the loads is there once.

#include <algorithm>

#include "ads_fixture.h"
#include "engine/render/animation_library.h"
#include "engine/render/animation_system.h"
#include "engine/ui/handlers.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/register_types.h"
#include "game/shell/sound_manager.h"

namespace adstest {
namespace {

namespace fs = std::filesystem;

class ShippedScenes : public AdsTest {
protected:
    ShippedScenes() {
        game::registerGameTypes();  // the shipped scenes hold every kind of script
        const fs::path shipped = fs::path(PLAYHOUSE_SOURCE_DIR) / "content";
        for (const char* part : {"scenes", "animations"})
            fs::copy(shipped / part, folder / "content" / part,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // The shipped scenes a child meets (the engine's demo scenes aside), by name.
    std::vector<std::string> places() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / "content/scenes"))
            if (!entry.path().stem().string().starts_with("Demo"))
                names.push_back(entry.path().stem().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Starts at the menu, whose ad manager shows the top banner. The scenes' animators run.
    void startAtTheMenu() {
        startGame();
        host().adopt(std::make_shared<AnimationSystem>((folder / "content").string()));
        load("Menu");
        seconds(1);
    }

    // The names of the buttons a press inside the rectangle reaches, sampled every `step`
    // pixels.
    std::vector<std::string> buttonsUnder(const ScreenRect& rect, float step = 8) {
        std::vector<std::string> found;
        for (float y = rect.y; y <= rect.y + rect.h; y += step)
            for (float x = rect.x; x <= rect.x + rect.w; x += step) {
                GameObject* holder = handlerUp<Button>(
                    topmostAt(host().runtime(), worldAt(host().runtime(), {x, y})));
                const Button* button = holder ? findHandler<Button>(*holder) : nullptr;
                if (button && button->clickable() &&
                    std::find(found.begin(), found.end(), holder->name()) == found.end())
                    found.push_back(holder->name());
            }
        return found;
    }
};

TEST_F(ShippedScenes, NoButtonLiesUnderTheTopBanner) {
    startAtTheMenu();
    const std::vector<std::string> scenes = places();
    ASSERT_GE(scenes.size(), 11u);
    for (const std::string& name : scenes) {
        load(name);
        seconds(6);  // the loading panel has gone and the banner is back
        const auto banner = ads().screen().bannerOnScreen(play().adManager.banner.get());
        ASSERT_TRUE(banner) << name << ": the banner shows";
        EXPECT_EQ(buttonsUnder(*banner), std::vector<std::string>{}) << name;
    }
}

TEST_F(ShippedScenes, TheLoadingPanelCoversEveryButtonOfItsScene) {
    startAtTheMenu();
    for (const std::string& name : places()) {
        load(name);
        seconds(1);
        const GameObject* panel = host().runtime().findObject("Panel", false);
        if (!panel || panel->transform().parent()->gameObject().name() != "Loading") continue;
        EXPECT_EQ(buttonsUnder({0, 0, 1280, 720}, 20), std::vector<std::string>{}) << name;
    }
}

TEST_F(ShippedScenes, TheMusicRoomsLargeBannerShowsOnceItsPanelHasGone) {
    startAtTheMenu();
    load("Music-scene");
    seconds(1);
    EXPECT_FALSE(shown(play().largeBanner.banner)) << "not over the loading panel";
    seconds(5);
    EXPECT_TRUE(shown(play().largeBanner.banner));
    load("Selection");
    frames(1);
    EXPECT_FALSE(shown(play().largeBanner.banner)) << "gone with its handler";
}

// A child going back and forth between the menu and the place list keeps one of each
// object kept across loads: one app-open ad manager reacting to returns, one music.
TEST_F(ShippedScenes, EveryObjectKeptAcrossLoadsIsThereOnceHoweverOftenTheMenuLoads) {
    startAtTheMenu();
    for (int visit = 0; visit < 4; ++visit) {
        load("Selection");
        seconds(1);
        load("Menu");
        seconds(3);  // past a later copy's first app-open ad
    }
    std::vector<std::string> kept;
    for (const GameObject* o : host().runtime().keptScene().roots()) kept.push_back(o->name());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"AppOpenAdManager", "SoundManager"}));
    int appOpen = 0, sound = 0;
    host().runtime().forEachObject([&](GameObject& o) {
        appOpen += o.findComponent<game::AppOpenAdManager>() != nullptr;
        sound += o.findComponent<game::SoundManager>() != nullptr;
    });
    EXPECT_EQ(appOpen, 1);
    EXPECT_EQ(sound, 1);
}

}  // namespace
}  // namespace adstest
