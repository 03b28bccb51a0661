// Pictures copied in opaque bands look exactly like pictures blended whole, in every
// shipped scene and after the scene changes under them: moved, hidden and recoloured
// objects and frames of animation. The split drawer's screen starts each frame full of
// a colour no scene uses, so a clear it skipped wrongly shows.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "app/demo/demo_scripts.h"
#include "engine/app/engine_parts.h"
#include "engine/app/engine_types.h"
#include "engine/app/game_host.h"
#include "engine/content/scene_library.h"
#include "engine/core/game_object.h"
#include "engine/render/drawable.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/scene_renderer.h"
#include "game/register_types.h"
#include "tests/game/activities/place_fixture.h"

namespace gametest {
namespace {

constexpr Color kNoScene{1, 0, 1, 1};

// A shipped scene and an object in it switched on first ("" for none).
struct View {
    std::string scene, shown;
};

class SplitPictures : public ::testing::TestWithParam<View> {
protected:
    SplitPictures() {
        registerEngineTypes();
        game::registerGameTypes();
        demo::registerDemoTypes();
        plainDrawer.cache().setSplitting(false);
    }

    // Both drawers draw the frame; the pixels differing, as "x,y".
    std::vector<std::string> differences(SceneRenderer& renderer) {
        split.clear(kNoScene);
        renderer.drawOnto(splitDrawer);
        renderer.drawOnto(plainDrawer);
        split.readPixels(a);
        whole.readPixels(b);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < a.size() && out.size() < 5; ++i)
            if (a[i] != b[i])
                out.push_back(std::to_string(i % 1280) + "," + std::to_string(i / 1280));
        return out;
    }

    OffscreenTarget split{1280, 720}, whole{1280, 720};
    SceneDrawer splitDrawer{split.renderer()};
    SceneDrawer plainDrawer{whole.renderer()};
    std::vector<std::uint32_t> a, b;
};

std::vector<Drawable*> drawables(Runtime& runtime) {
    std::vector<Drawable*> out;
    runtime.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components())
            if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->isActiveAndEnabled())
                out.push_back(d);
    });
    return out;
}

TEST_P(SplitPictures, LookLikeWholePicturesAsTheSceneChanges) {
    GameHost host(HostOptions{.contentRoot = shippedContent().string()});
    EngineParts parts = installEngineParts(host, Front::Headless);
    ASSERT_TRUE(host.loadScene(GetParam().scene));
    if (!GetParam().shown.empty()) {
        GameObject* shown = host.runtime().findObject(GetParam().shown, true);
        ASSERT_NE(shown, nullptr);
        shown->setActive(true);
    }
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) host.frame(1.0 / 60);
    };
    frames(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(differences(*parts.renderer), std::vector<std::string>{}) << "frame " << i;
        frames(7);  // animation moves on
    }
    std::vector<Drawable*> shown = drawables(host.runtime());
    if (shown.empty()) return;  // a scene drawn only by what an earlier one kept
    // The biggest changes first: the earliest drawn, usually the backdrop.
    Transform& moved = shown.front()->gameObject().transform();
    moved.setLocalPosition(moved.localPosition() + Vec3{0.37f, -0.21f, 0});
    EXPECT_EQ(differences(*parts.renderer), std::vector<std::string>{}) << "moved";
    shown[shown.size() / 2]->color = {0.3f, 0.9f, 0.4f, 1};
    EXPECT_EQ(differences(*parts.renderer), std::vector<std::string>{}) << "recoloured";
    shown[shown.size() / 3]->gameObject().setActive(false);
    EXPECT_EQ(differences(*parts.renderer), std::vector<std::string>{}) << "hidden";
    frames(30);
    EXPECT_EQ(differences(*parts.renderer), std::vector<std::string>{}) << "later";
}

// Every shipped scene, and floor 2 under its dress-up screen.
std::vector<View> shippedViews() {
    std::vector<View> out;
    for (const std::string& scene : engine::SceneLibrary(shippedContent().string()).sceneNames())
        out.push_back({scene, ""});
    out.push_back({"Scene4", "Dress-up"});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SplitPictures, ::testing::ValuesIn(shippedViews()),
                         [](const auto& c) {
                             std::string name;
                             for (const char ch : c.param.scene + c.param.shown)
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
}  // namespace gametest
