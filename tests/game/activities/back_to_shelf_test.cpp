// A garden tool's way back to its shelf: it lies a while where it was let go, glides home
// touching nothing on the way, and stays where the child puts it on a patch or takes it up.

#include "game/activities/back_to_shelf.h"

#include <gtest/gtest.h>

#include <string>

#include "drag_room.h"

namespace activitytest::shelf {
namespace {

using game::BackToShelf;

constexpr float kFloorTop = -450;
// The bag's spot on the shelf at the left; a patch and a character stand on the floor
// between it and the right end, in the way home.
constexpr Vec2 kHome{-600, kFloorTop + 30};
constexpr Vec2 kPatch{0, kFloorTop + 10};
constexpr Vec2 kChild{300, kFloorTop + 100};
constexpr float kLieFor = 2, kGlideFor = 0.5f;

class Shelf : public DragRoom {
protected:
    Shelf() {
        json objects = json::array({thing("floor", {0, kFloorTop - 10}, {box(3000, 20)})});
        // The young apple of the patch and the other young looks, all hidden.
        json plant = {{"type", "Plant"}, {"seed", "."}, {"water", "."}};
        for (const char* v : {"apple", "carrat", "turnip", "tomato", "capsicum", "brinjle"}) {
            json look = thing(v == std::string("apple") ? "sprout" : v, {kPatch.x, kPatch.y + 60});
            look["active"] = false;
            objects.push_back(look);
            plant[v] = json::array({"#" + look["name"].get<std::string>()});
        }
        json patch = thing("mud1", kPatch, {box(200, 20)});
        patch["components"][0]["sensor"] = true;
        objects.push_back(patch);
        json child =
            thing("child", kChild, {{{"type", "Rigidbody2D"}, {"gravityScale", 0}}, box(60, 200)});
        child["tag"] = "Player";
        objects.push_back(child);
        for (int n = 1; n <= 2; ++n) {
            const std::string name = "seed" + std::to_string(n);
            json bag =
                thing(name, kHome + Vec2{-100.0f * (n - 1), 0},
                      {{{"type", "Rigidbody2D"}, {"constraints", "freezeRotation"}},
                       box(60, 60),
                       // A finger takes it by its picture, the collider off on the way home.
                       {{"type", "Image"}, {"width", 60}, {"height", 60}, {"fill", "#FFFFFF00"}},
                       {{"type", "ParticleSystem"}, {"playOnAwake", false}},
                       {{"type", "AudioSource"}, {"clip", "click"}, {"loop", true}},
                       plant,
                       {{"type", "BackToShelf"},
                        {"patches", {"#mud1"}},
                        {"lieFor", kLieFor},
                        {"glideFor", kGlideFor}}});
            bag["tag"] = "item";
            objects.push_back(bag);
        }
        load(objects);
        seconds(0.5);  // settled on the shelf
        home = canvas("seed1");
    }

    Vec2 canvas(const std::string& name) const { return at(name).position().xy() * kPixelsPerUnit; }
    BackToShelf& shelf() const { return object("seed1").getComponent<BackToShelf>(); }
    bool colliderOn() const { return object("seed1").getComponent<BoxCollider2D>().enabled(); }
    void expectAt(Vec2 where, const char* what) const {
        EXPECT_NEAR(canvas("seed1").x, where.x, 2) << what;
        EXPECT_NEAR(canvas("seed1").y, where.y, 2) << what;
    }
    // Over the child and down to the canvas point, let go.
    void letGoAt(Vec2 point, const std::string& name = "seed1") {
        carry(name, {{at(name).position().x * kPixelsPerUnit, 200}, {point.x, 200}, point});
        release();
    }

    Vec2 home;
};

struct Drop {
    const char* where;
    Vec2 at;
    Vec2 lands;  // where it lies until it goes home
};

class LetGo : public Shelf, public ::testing::WithParamInterface<Drop> {};

TEST_P(LetGo, AwayFromThePatchesItLiesAWhileThenGlidesHomeTouchingNothing) {
    letGoAt(GetParam().at);
    seconds(kLieFor - 0.2);
    expectAt(GetParam().lands, "still lying where it fell");
    EXPECT_FALSE(shelf().gliding());
    const Vec2 child = canvas("child");
    seconds(0.2 + kGlideFor / 2);
    ASSERT_TRUE(shelf().gliding());
    const float x = canvas("seed1").x;
    EXPECT_GT(x, home.x + 100) << "halfway, not there in one jump";
    EXPECT_LT(x, GetParam().lands.x - 100);
    seconds(kGlideFor / 2 + 0.5);
    EXPECT_FALSE(shelf().gliding());
    expectAt(home, "back on its spot");
    EXPECT_TRUE(colliderOn());
    EXPECT_EQ(body("seed1").bodyType(), BodyType::Dynamic);
    EXPECT_EQ(body("seed1").gravityScale(), 1);
    EXPECT_FALSE(shown("sprout")) << "passed over the patch without sowing it";
    EXPECT_EQ(canvas("child").x, child.x) << "passed over the child without a bump";
    EXPECT_EQ(canvas("child").y, child.y);
    seconds(kLieFor + 1);
    expectAt(home, "and it stays there");
}

INSTANTIATE_TEST_SUITE_P(
    Places, LetGo,
    ::testing::Values(Drop{"OnTheFloor", {700, kFloorTop + 100}, {700, kFloorTop + 30}},
                      Drop{
                          "AboveTheChild", {kChild.x, kChild.y + 200}, {kChild.x, kFloorTop + 30}}),
    [](const auto& row) { return std::string(row.param.where); });

TEST_F(Shelf, LetGoOnAPatchItSowsItAndStaysThere) {
    letGoAt({kPatch.x, kPatch.y + 60});
    seconds(kLieFor + kGlideFor + 1);
    EXPECT_TRUE(shown("sprout"));
    expectAt({kPatch.x, kFloorTop + 30}, "lying on the patch");
    EXPECT_FALSE(shelf().gliding());
}

TEST_F(Shelf, LetGoOnAToolLyingOnAPatchItStaysThereToo) {
    letGoAt({kPatch.x, kPatch.y + 60});
    letGoAt({kPatch.x, kPatch.y + 200}, "seed2");
    seconds(kLieFor + kGlideFor + 1);
    EXPECT_NEAR(canvas("seed2").x, kPatch.x, 2);
    EXPECT_NEAR(canvas("seed2").y, kFloorTop + 90, 4) << "on the first bag";
    expectAt({kPatch.x, kFloorTop + 30}, "the first bag on the patch");
}

TEST_F(Shelf, TakenUpOnTheWayHomeItStaysWithTheFingerAndLiesAgainWhereLetGo) {
    letGoAt({700, kFloorTop + 100});
    seconds(kLieFor + kGlideFor / 2);
    ASSERT_TRUE(shelf().gliding());
    carry("seed1", {{-300, 100}});
    EXPECT_FALSE(shelf().gliding());
    EXPECT_TRUE(colliderOn()) << "a tool in the hand touches the patches again";
    expectAt({-300, 100}, "with the finger");
    release();
    seconds(kLieFor - 0.5);
    expectAt({-300, kFloorTop + 30}, "fallen and lying again, the wait begun anew");
    seconds(0.5 + kGlideFor + 0.5);
    expectAt(home, "home again");
}

TEST_F(Shelf, KnockedOffItsSpotItGoesHomeToo) {
    at("seed1").setPosition({-2, kFloorTop / kPixelsPerUnit + 1, 0});
    seconds(kLieFor + kGlideFor + 0.5);
    expectAt(home, "home");
}

}  // namespace
}  // namespace activitytest::shelf
