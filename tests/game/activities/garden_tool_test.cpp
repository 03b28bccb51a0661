// The garden: seed bags planted in the mud patches, the watering can that grows what was
// planted, and how an item behaves while it is dragged and once it is let go.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "drag_room.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"

namespace activitytest::garden {
namespace {

// The index is the bag's number less one: seed1 sows index 0, the apple. The words are also the
// script's field names, young looks under the bare word and grown ones under the word with a 1
// added, so the spelling has to match the fields.
const std::array<std::string, 6> kVegetables = {"apple",  "carrat",   "turnip",
                                                "tomato", "capsicum", "brinjle"};
// The patches stand in a row above the floor; the items lie on the floor to their left,
// and the right end is clear.
constexpr std::array<Vec2, 4> kPatch = {Vec2{-300, -150}, Vec2{0, -150}, Vec2{300, -150},
                                        Vec2{600, -150}};
constexpr float kFloorTop = -450;
constexpr float kClearX = 800;

// Patches count from 0 in the code and from 1 in the names: young(1, 0) is "young carrat 1".
std::string young(int vegetable, int patch) {
    return "young " + kVegetables[vegetable] + " " + std::to_string(patch + 1);
}
std::string grown(int vegetable, int patch) {
    return "grown " + kVegetables[vegetable] + " " + std::to_string(patch + 1);
}

// A burst of 4 and no steady rate let the number of live particles tell whether the emitter was
// started more than once. The looping sound goes on until something stops it.
json item(const std::string& name, float x) {
    return thing(name, {x, kFloorTop + 30},
                 {{{"type", "Rigidbody2D"}, {"constraints", "freezeRotation"}},
                  box(60, 60),
                  {{"type", "ParticleSystem"}, {"playOnAwake", false}, {"burst", 4}, {"rate", 0}},
                  {{"type", "AudioSource"}, {"clip", "click"}, {"loop", true}},
                  {{"type", "Plant"}}});
}

class Garden : public DragRoom {
protected:
    // Four elements in every list of looks but the young apples', which has `shortApple`;
    // `extra` objects stand in the garden too.
    void load(int shortApple = 4, const json& extra = json::array()) {
        json objects = json::array({thing("floor", {0, kFloorTop - 10}, {box(3000, 20)})});
        for (const json& e : extra) objects.push_back(e);
        json looks = json::array();
        json defaults = {{"seed", "."}, {"water", "."}};
        for (int v = 0; v < 6; ++v) {
            json youngList = json::array(), grownList = json::array();
            for (int p = 0; p < 4; ++p) {
                const Vec2 above = kPatch[p] + Vec2{0, 120};
                json y = thing(young(v, p), above), g = thing(grown(v, p), above);
                y["active"] = g["active"] = false;
                looks.push_back(y);
                looks.push_back(g);
                // The look itself is created either way; what a smaller shortApple leaves out is
                // the reference to it. With 2, the apple list covers the first two patches and
                // ends there.
                if (v != 0 || p < shortApple) youngList.push_back("#" + young(v, p));
                grownList.push_back("#" + grown(v, p));
            }
            defaults[kVegetables[v]] = youngList;
            defaults[kVegetables[v] + "1"] = grownList;
        }
        objects.push_back({{"name", "Looks"}, {"children", looks}});
        for (int p = 0; p < 4; ++p)
            objects.push_back(thing("mud" + std::to_string(p + 1), kPatch[p], {box(200, 40)}));
        json items = json::array({item("waterpot", -800)});
        // The bags stand at -740 to -440 in steps of 60, the width of an item, so they lie side by
        // side and left of the first patch, which begins at -400.
        for (int s = 1; s <= 6; ++s)
            items.push_back(item("seed" + std::to_string(s), -800 + 60 * s));
        for (json& i : items) i["tag"] = "item";
        objects.push_back({{"name", "Items"}, {"id", "Items"}, {"children", items}});
        // cheering is read here, so a test has to set it before it calls load.
        if (cheering) {
            objects.push_back(thing("Payoff", {0, 300},
                                    {{{"type", "Payoff"}, {"sound", "."}},
                                     {{"type", "AudioSource"}, {"clip", "tune"}}}));
            defaults["payoff"] = "#Payoff";
        }
        DragRoom::load(objects, {{"Plant", defaults}});
    }

    // The young and the grown look shown in the patch: a vegetable's index, -1 for none,
    // -2 for more than one.
    int shownIn(int patch, std::string (*look)(int, int)) const {
        // found goes from -1 to the first index shown and to -2 at the next; a third look leaves
        // it at -2, as it is no longer -1. Carrot and tomato together give -1, 1, -2.
        int found = -1;
        for (int v = 0; v < 6; ++v)
            if (shown(look(v, patch))) found = found == -1 ? v : -2;
        return found;
    }
    int youngIn(int patch) const { return shownIn(patch, young); }
    int grownIn(int patch) const { return shownIn(patch, grown); }
    // Lifts the item over the row, carries it above the patch, lowers it in and lets go.
    void putIn(const std::string& name, int patch) {
        // Above a patch the item's centre is at y 0 and its lower edge at -30, while the patches'
        // tops are at -130, so it passes over the other patches on the way without touching them.
        const float x = at(name).position().x * kPixelsPerUnit;
        carry(name, {{x, 150}, kPatch[patch] + Vec2{0, 150}, kPatch[patch]});
        release();
        seconds(1);
    }
    // Takes the index of the vegetable, so sow(3, 0) puts seed4 into the first patch.
    void sow(int bag, int patch) { putIn("seed" + std::to_string(bag + 1), patch); }
    void water(int patch) { putIn("waterpot", patch); }
    // The payoff's sound is long: it plays from a cheer until it is stopped.
    AudioSource& cheer() const { return object("Payoff").getComponent<AudioSource>(); }

    bool cheering = false;  // the garden has a payoff
};

constexpr int kApple = 0, kCarrot = 1, kTomato = 3, kBrinjal = 5, kNone = -1;

// Each bag into a patch that already shows another young plant: only the bag's shows.
class Sowing : public Garden, public ::testing::WithParamInterface<int> {};

TEST_P(Sowing, ABagShowsOnlyItsOwnYoungPlantInThePatch) {
    // Both values wrap round to stay in range: bag 5 goes to patch 1, with vegetable 0 standing
    // there before.
    const int bag = GetParam(), patch = bag % 4, before = (bag + 1) % 6;
    load();
    object(young(before, patch)).setActive(true);
    object(grown(before, patch)).setActive(true);
    sow(bag, patch);
    EXPECT_EQ(youngIn(patch), bag);
    EXPECT_EQ(grownIn(patch), before) << "planting leaves the grown look";
    for (int other = 0; other < 4; ++other) {
        if (other != patch) {
            EXPECT_EQ(youngIn(other), kNone) << "patch " << other + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBag, Sowing, ::testing::Range(0, 6),
                         [](const auto& row) { return "seed" + std::to_string(row.param + 1); });

TEST_F(Garden, WateringGrowsWhatStandsInThePatchAndNothingElse) {
    load();
    water(1);
    EXPECT_EQ(grownIn(1), kNone) << "an empty patch changes nothing";
    sow(kApple, 1);
    water(1);
    EXPECT_EQ(youngIn(1), kApple) << "the young plant stays";
    EXPECT_EQ(grownIn(1), kApple);
    for (int other : {0, 2, 3}) EXPECT_EQ(grownIn(other), kNone);
}

TEST_F(Garden, ACarrotOverAWateredAppleGrowsOnlyOnceWateredAgain) {
    load();
    sow(kApple, 0);
    water(0);
    sow(kCarrot, 0);
    EXPECT_EQ(youngIn(0), kCarrot);
    EXPECT_EQ(grownIn(0), kApple) << "the grown apple stays until the next watering";
    water(0);
    EXPECT_EQ(grownIn(0), kCarrot);
}

TEST_F(Garden, TheFourthPatchGrowsLikeTheOthers) {
    load();
    sow(kBrinjal, 3);
    water(3);
    EXPECT_EQ(grownIn(3), kBrinjal);
}

TEST_F(Garden, TheGardenCheersOnceWhenTheLastOfItsFourPatchesGrows) {
    cheering = true;
    load();
    for (int patch = 0; patch < 3; ++patch) {
        sow(patch, patch);
        water(patch);
    }
    sow(kBrinjal, 3);
    EXPECT_FALSE(cheer().isPlaying()) << "three patches grown and one sown";
    water(3);
    EXPECT_TRUE(cheer().isPlaying());
    // The sound would go on by itself; once it is stopped here, finding it playing later would
    // mean that a new cheer had started it.
    cheer().stop();
    // The first patch is sown and grown anew and the last one watered again, two ways in which a
    // full garden could come to cheer twice.
    sow(kCarrot, 0);
    water(0);
    water(3);
    EXPECT_EQ(grownIn(0), kCarrot);
    EXPECT_FALSE(cheer().isPlaying()) << "the garden was full already: no second cheer";
}

TEST_F(Garden, OfSeveralYoungPlantsTheLastInTheOrderGrows) {
    load();
    // Shown by hand, because sowing leaves one young plant in a patch. Carrot is index 1 and
    // tomato 3, so tomato comes later in the order.
    object(young(kCarrot, 2)).setActive(true);
    object(young(kTomato, 2)).setActive(true);
    water(2);
    EXPECT_EQ(grownIn(2), kTomato);
}

TEST_F(Garden, OneDragOverSeveralPatchesSowsEachOfThem) {
    load();
    // Between patches the bag rises to y 0, which carries it over the third patch without a touch.
    // It is lowered into three patches in the one drag, with no release between them.
    carry("seed4", {kPatch[0], kPatch[0] + Vec2{0, 150}, kPatch[1] + Vec2{0, 150}, kPatch[1],
                    kPatch[1] + Vec2{0, 150}, kPatch[3] + Vec2{0, 150}, kPatch[3]});
    release();
    EXPECT_EQ(youngIn(0), kTomato);
    EXPECT_EQ(youngIn(1), kTomato);
    EXPECT_EQ(youngIn(2), kNone) << "passed over, never touched";
    EXPECT_EQ(youngIn(3), kTomato);
}

TEST_F(Garden, ADraggedItemTiltsSowsAndSoundsUntilLetGo) {
    load();
    ParticleSystem& seeds = object("seed2").getComponent<ParticleSystem>();
    AudioSource& sound = object("seed2").getComponent<AudioSource>();
    // Three points with eight moves to each make this a drag of many movements, which gives the
    // particle count below its meaning.
    carry("seed2", {{-500, 200}, {kClearX, 200}, {kClearX, 250}});
    EXPECT_EQ(body("seed2").bodyType(), BodyType::Dynamic);
    EXPECT_EQ(body("seed2").gravityScale(), 0);
    EXPECT_EQ(at("seed2").localRotation(), 45);
    EXPECT_EQ(&at("Items").child(at("Items").childCount() - 1), &at("seed2")) << "drawn on top";
    EXPECT_TRUE(seeds.isEmitting());
    EXPECT_EQ(seeds.aliveCount(), 4) << "one burst: a running emitter is not started again";
    EXPECT_TRUE(sound.isPlaying());
    release();
    EXPECT_EQ(body("seed2").gravityScale(), 1);
    EXPECT_EQ(at("seed2").localRotation(), 0);
    EXPECT_FALSE(seeds.isEmitting());
    EXPECT_FALSE(sound.isPlaying());
    seconds(1.5);
    EXPECT_NEAR(at("seed2").position().y * kPixelsPerUnit, kFloorTop + 30, 2) << "on the floor";
}

struct Obstacle {
    const char* tag;
    bool passes;
};

class Obstacles : public Garden, public ::testing::WithParamInterface<Obstacle> {};

// Let go above a box, an item stops on it unless the box carries one of three tags.
TEST_P(Obstacles, AnItemPassesThroughWhatItMustNotBump) {
    // The box's top is at 10, and an item let go at 100 has its lower edge at 70, so it starts
    // clear above the box and has to fall onto it.
    json o = thing("box", {kClearX, 0}, {box(150, 20)});
    if (*GetParam().tag) o["tag"] = GetParam().tag;
    load(4, json::array({o}));
    drop("seed1", {kClearX, 100});
    seconds(1);
    const float y = at("seed1").position().y * kPixelsPerUnit;
    if (GetParam().passes) {
        EXPECT_NEAR(y, kFloorTop + 30, 2);
    } else {
        // Standing on the box: its top at 10 plus half the item's height of 60.
        EXPECT_NEAR(y, 10 + 30, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, Obstacles,
                         ::testing::Values(Obstacle{"Finish", true}, Obstacle{"Player", true},
                                           Obstacle{"Layer", true}, Obstacle{"", false},
                                           Obstacle{"chair", false}),
                         [](const auto& row) {
                             // googletest does not accept an empty parameter name, so the empty
                             // tag gets a word.
                             return std::string(*row.param.tag ? row.param.tag : "untagged");
                         });

TEST_F(Garden, AShortListEndsThatPlantingAtTheMissingElement) {
    load(/*shortApple=*/2);
    // Gives the later sowing in this patch a young apple to replace; the short list still covers
    // this patch.
    object(young(kApple, 0)).setActive(true);
    // Index 2 is the third patch, for which the apple list has no element. The planting comes to
    // the apples before it shows the carrot, so it stops there with one report.
    sow(kCarrot, 2);
    EXPECT_EQ(youngIn(2), kNone) << "stopped before the carrot was shown";
    EXPECT_EQ(missingReferences().size(), 1u);
    sow(kCarrot, 0);
    EXPECT_EQ(youngIn(0), kCarrot) << "later plantings run as before";
}

}  // namespace
}  // namespace activitytest::garden
