// The contact rules that match other objects than slots: layers that take the character
// along, objects it passes through, and slides that hide it for the ride.

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/drawable.h"
#include "playroom.h"

namespace chartest {
namespace {

// Resting on a box on the stage, whose top is 10 canvas pixels above it.
constexpr float kOnStageBox = kStage.y / kPixelsPerUnit + 0.1f + kHalfHeight;
constexpr float kOnFloor = kFloorTop + kHalfHeight;

class OtherRules : public PlayroomTest {};

struct LayerRule {
    const char* name;
    Vec3 scale;
    Constraints constraints;
    std::optional<Vec3> position;  // local, when the rule sets it; else the world one is kept
    float height;                  // world y, where it ends up
};

void PrintTo(const LayerRule& rule, std::ostream* out) {
    *out << '"' << rule.name << '"';
}

class LayerRules : public PlayroomTest, public ::testing::WithParamInterface<LayerRule> {};

TEST_P(LayerRules, TheCharacterMovesUnderTheLayerItTouches) {
    const LayerRule& rule = GetParam();
    load(Room{}.obstacle(rule.name));
    drop("girl3", kStage);
    EXPECT_EQ(parentOf("girl3"), rule.name);
    EXPECT_EQ(at(rule.name).childCount(), 1) << "the two \"layer\" rules reparent it once";
    EXPECT_EQ(at("girl3").localScale(), rule.scale);
    EXPECT_EQ(body("girl3").constraints(), rule.constraints);
    EXPECT_TRUE(collider("girl3").enabled());
    if (rule.position) {
        EXPECT_EQ(at("girl3").localPosition(), *rule.position);
    }
    EXPECT_NEAR(at("girl3").position().y, rule.height, 0.02f);
}

const LayerRule kLayerRules[] = {
    {"layer", {0.7f, 0.7f, 0.7f}, Constraints::FreezeRotation, std::nullopt, kOnStageBox},
    {"frame layer", {0.6f, 0.6f, 0.6f}, Constraints::FreezeAll, Vec3{26, 55, 0}, -1.45f},
    // Smaller, it settles a little lower on the layer.
    {"layer1", {0.6f, 0.6f, 0.6f}, Constraints::FreezeRotation, std::nullopt, kOnStageBox - 0.07f},
};

INSTANTIATE_TEST_SUITE_P(Table, LayerRules, ::testing::ValuesIn(kLayerRules),
                         [](const ::testing::TestParamInfo<LayerRule>& row) {
                             std::string name = row.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(OtherRules, TouchingColSendsACharacterOnALayerBackUnderParent) {
    load(Room{}.obstacle("layer").obstacle("col", "", kStage - Vec2{0, 100}));
    drop("girl3", kStage);
    ASSERT_EQ(parentOf("girl3"), "layer");
    collider("layer").setEnabled(false);  // the layer lets go
    seconds(1);
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_NEAR(at("girl3").position().y, kOnStageBox - 1, 0.02f) << "standing on \"col\"";
}

struct PassRule {
    const char* what;
    const char* name;
    const char* tag;
    bool passes;
    const char* parent = "Free";
};

void PrintTo(const PassRule& rule, std::ostream* out) {
    *out << rule.what;
}

class PassRules : public PlayroomTest, public ::testing::WithParamInterface<PassRule> {};

TEST_P(PassRules, TheCharacterFallsThroughWhatItMustNotCollideWith) {
    const PassRule& rule = GetParam();
    load(Room{}.obstacle(rule.name, rule.tag));
    drop("girl3", kStage);
    EXPECT_EQ(parentOf("girl3"), rule.parent);
    EXPECT_NEAR(at("girl3").position().y, rule.passes ? kOnFloor : kOnStageBox, 0.02f);

    drop("girl3", kStage);  // and again: the pair stays apart
    EXPECT_NEAR(at("girl3").position().y, rule.passes ? kOnFloor : kOnStageBox, 0.02f);
}

const PassRule kPassRules[] = {
    {"TagFinish", "stool", "Finish", true},
    {"NameCollider", "collider", "", true},
    {"TagEat", "stool", "eat", true},
    {"TagItem", "stool", "item", true},
    {"TagPlayer", "stool", "Player", true},
    {"TagCol", "stool", "col", true},
    {"PlainStool", "stool", "", false},
    {"TagFinishInLowerCase", "stool", "finish", false},
    {"LayerTaggedFinish", "layer", "Finish", true, "layer"},  // a name and a tag rule both run
};

INSTANTIATE_TEST_SUITE_P(Table, PassRules, ::testing::ValuesIn(kPassRules),
                         [](const ::testing::TestParamInfo<PassRule>& row) {
                             return std::string(row.param.what);
                         });

TEST_F(OtherRules, TwoCharactersPassThroughEachOther) {
    load();
    drop("girl3", {-450, -300});  // above "Boy1", who stands on the floor
    EXPECT_NEAR(at("girl3").position().y, kOnFloor, 0.02f);
    EXPECT_NEAR(at("Boy1").position().y, kOnFloor, 0.02f);
    EXPECT_NEAR(at("girl3").position().x, at("Boy1").position().x, 0.1f) << "one in the other";
}

struct SlideRule {
    const char* name;
    const char* ride;  // the slide animation shown instead of the character
    Vec3 end;          // where the character reappears, local under "Free"
    double seconds;
};

void PrintTo(const SlideRule& rule, std::ostream* out) {
    *out << '"' << rule.name << '"';
}

class SlideRules : public PlayroomTest, public ::testing::WithParamInterface<SlideRule> {
protected:
    // Frames until the character's shown flag becomes `shown`, at most ten seconds' worth.
    double waitUntilShown(bool shown) {
        for (int i = 0; i < 600 && object("girl3").activeSelf() != shown; ++i) frames(1);
        return runtime.time().now;
    }
};

TEST_P(SlideRules, TheSlideHidesTheCharacterForTheRideAndShowsItAtTheEnd) {
    const SlideRule& rule = GetParam();
    load(Room{}.obstacle(rule.name));
    carry("girl3", screenOfCanvas(kStage + Vec2{0, 80}));
    release();
    const double began = waitUntilShown(false);
    ASSERT_FALSE(object("girl3").activeSelf());
    for (const char* ride : {"slidech1", "slidech2", "slidech3"})
        EXPECT_EQ(object(ride).activeSelf(), rule.ride == std::string(ride)) << ride;
    EXPECT_EQ(at("girl3").localPosition(), rule.end);
    EXPECT_EQ(parentOf("girl3"), "Free");
    grab("Boy1");  // drawn over the others meanwhile
    release();

    const double ended = waitUntilShown(true);
    ASSERT_TRUE(object("girl3").activeSelf()) << "the timed call fires on the hidden character";
    EXPECT_NEAR(ended - began, rule.seconds, 1.5 / 60);
    EXPECT_FALSE(object(rule.ride).activeSelf());
    EXPECT_EQ(at("girl3").localPosition(), rule.end);
    EXPECT_EQ(at("girl3").siblingIndex(), at("Free").childCount() - 1) << "in front of the others";
    frames(10);
    EXPECT_LT(at("girl3").localPosition().y, rule.end.y) << "free again, it falls";
}

// Dropped onto a layer and a slide at once, it joins the layer first; the slide's end is
// still a place among the free characters, not that far from the layer.
TEST_P(SlideRules, TheSlideTakesTheCharacterOffALayerItJoinedOnTheSameDrop) {
    const SlideRule& rule = GetParam();
    load(Room{}.obstacle("layer").obstacle(rule.name));
    carry("girl3", screenOfCanvas(kStage + Vec2{0, 80}));
    release();
    waitUntilShown(false);
    ASSERT_FALSE(object("girl3").activeSelf());
    EXPECT_EQ(parentOf("girl3"), "Free");
    EXPECT_EQ(at("girl3").localPosition(), rule.end);
    EXPECT_EQ(at("layer").childCount(), 0);
}

// The ride draws the child who slides, not a stand-in: its figures wear the child's look.
TEST_P(SlideRules, TheRideWearsTheLookOfTheChildWhoSlides) {
    const SlideRule& rule = GetParam();
    load(Room{}.obstacle(rule.name));
    FigurePalette look;
    look.shirt = {0.1f, 0.9f, 0.2f};
    look.hairStyle = HairStyle::Pigtails;
    look.baby = true;
    Image& own = object("girl3").getComponent<Image>();
    own.shape.kind = ShapeKind::Figure;
    own.shape.palette = look;
    GameObject& rider = runtime.createObject("Rider", &at(rule.ride));
    rider.addComponent<SpriteRenderer>().shape.kind = ShapeKind::Figure;

    carry("girl3", screenOfCanvas(kStage + Vec2{0, 80}));
    release();
    waitUntilShown(false);
    ASSERT_FALSE(object("girl3").activeSelf());
    const ShapeDef& drawn = rider.getComponent<SpriteRenderer>().shape;
    EXPECT_EQ(drawn.palette.shirt, look.shirt);
    EXPECT_EQ(drawn.palette.hairStyle, HairStyle::Pigtails);
    EXPECT_TRUE(drawn.palette.baby);
}

const SlideRule kSlideRules[] = {
    {"slide", "slidech1", {-740, -35, 0}, 3},
    {"slide1", "slidech2", {413, 0, 0}, 4.5},
    {"slide2", "slidech2", {-904, -211, 0}, 2},
    {"slide3", "slidech3", {-2052, -211, 0}, 2},
};

INSTANTIATE_TEST_SUITE_P(Table, SlideRules, ::testing::ValuesIn(kSlideRules),
                         [](const ::testing::TestParamInfo<SlideRule>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace chartest
