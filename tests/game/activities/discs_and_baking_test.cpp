/*
 * Drags discs, flour and a plate through a room written as JSON and checks what is shown, where
 * things lie and what pours or cheers. The fixture registers the prefab texts and loads the room;
 * the tests then work it by drags and read the result from the objects. Flour on the plate makes
 * mixture and the plate carries it to a mould, so baking needs these two drags in that order. A
 * second fixture loads the same room with cheers added for two of the three shapes.
 */
#include "game/activities/discs_and_baking.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/particles.h"
#include "place_fixture.h"

namespace gametest {
namespace {

// The discs' rack on the left with the stand below it; the kitchen on the right with the
// flour and plate on top and three moulds in a row beneath, so no drag path crosses a
// mould it is not aimed at. Every item binds every field, as content does.
const char* kRoom = R"({
  "defaults": { "DragItems": {
    "cd1": "Canvas/Rack/cd1", "cd2": "Canvas/Rack/cd2", "cd3": "Canvas/Rack/cd3",
    "cd4": "Canvas/Rack/cd4",
    "CD1": "Canvas/music stand/CD1", "CD2": "Canvas/music stand/CD2",
    "CD3": "Canvas/music stand/CD3", "CD4": "Canvas/music stand/CD4",
    "mixture": "Canvas/Kitchen/plate/mixture",
    "shape1": "Canvas/Kitchen/cake1", "shape2": "Canvas/Kitchen/cake2",
    "shape3": "Canvas/Kitchen/cake3",
    "parent1": "Canvas/Kitchen/shape1/holder", "parent2": "Canvas/Kitchen/shape2/holder",
    "parent3": "Canvas/Kitchen/shape3/holder",
    "flour": "Canvas/Kitchen/flour/stream" } },
  "objects": [
    { "prefab": "camera" },
    { "name": "Canvas", "scale": 0.0138889, "children": [
      { "name": "Rack", "position": [-450, 60], "children": [
        { "name": "cd1", "position": [-36, 65], "prefab": "test disc" },
        { "name": "cd2", "position": [-38, -21], "prefab": "test disc" },
        { "name": "cd3", "position": [-31, -121], "prefab": "test disc" },
        { "name": "cd4", "position": [-34, 155], "prefab": "test disc" } ] },
      { "name": "music stand", "position": [-200, -250],
        "components": [ { "type": "BoxCollider2D", "size": [120, 100], "sensor": true } ],
        "children": [ { "name": "CD1", "active": false }, { "name": "CD2", "active": false },
                      { "name": "CD3", "active": false }, { "name": "CD4", "active": false } ] },
      { "name": "Kitchen", "position": [250, 150], "children": [
        { "name": "flour", "position": [-129, 87], "prefab": "test disc",
          "children": [ { "name": "stream", "components": [
            { "type": "ParticleSystem", "playOnAwake": false } ] } ] },
        { "name": "plate", "position": [143, 100], "prefab": "test disc",
          "children": [ { "name": "mixture", "active": false } ] },
        { "name": "shape1", "position": [-150, -300], "prefab": "test mould" },
        { "name": "shape2", "position": [0, -300], "prefab": "test mould" },
        { "name": "shape3", "position": [150, -300], "prefab": "test mould" },
        { "name": "cake1", "active": false, "prefab": "test cake" },
        { "name": "cake2", "active": false, "prefab": "test cake" },
        { "name": "cake3", "active": false, "prefab": "test cake" } ] } ] }
  ] })";

// Serves the four discs, the flour and the plate alike. Without gravity and with its body frozen
// an item does not fall from its place, and as a sensor it reports touches without pushing
// anything.
const char* kDisc = R"({ "name": "disc", "components": [
    { "type": "Image", "shape": "ellipse", "width": 70, "height": 70, "fill": "#FF0000" },
    { "type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "constraints": "freezeAll" },
    { "type": "BoxCollider2D", "size": [50, 50], "sensor": true },
    { "type": "DragItems" } ] })";
const char* kMould = R"({ "name": "mould", "components": [
    { "type": "BoxCollider2D", "size": [80, 80], "sensor": true } ],
    "children": [ { "name": "holder" } ] })";
// Two switches keep a cake unseen at first: the Image here is disabled and the room makes the
// object inactive. Filling a mould has to turn both, and expectFilled checks both.
const char* kCake = R"({ "name": "cake", "components": [
    { "type": "Image", "shape": "star", "width": 60, "height": 60, "fill": "#FFD23F",
      "enabled": false } ] })";

// The room with a cheer for the first two shapes and none for the third.
std::string roomWithCheers() {
    std::string room = kRoom;
    // Works on a copy of the text of kRoom and inserts behind the first match. When the room no
    // longer contains the anchor word for word, it throws, so the fixture fails at once instead of
    // testing a room without cheers.
    const auto insert = [&](const std::string& after, const std::string& text) {
        const std::size_t at = room.find(after);
        if (at == std::string::npos) throw std::logic_error("no " + after + " in the room");
        room.insert(at + after.size(), text);
    };
    // The list has two entries for three shapes, which leaves shape3 without a cheer.
    insert(R"("flour": "Canvas/Kitchen/flour/stream")",
           R"(, "payoffs": ["Canvas/Kitchen/Cheer 1", "Canvas/Kitchen/Cheer 2"])");
    // Each insertion goes right behind the opening bracket, in front of the one before, so taking
    // Cheer 2 first leaves them in the order 1, 2. The comma at the end of the text joins it to
    // the child that follows.
    for (const char* cheer : {"Cheer 2", "Cheer 1"})
        insert(R"({ "name": "Kitchen", "position": [250, 150], "children": [)",
               std::string(R"({ "name": ")") + cheer + R"(", "components": [
                   { "type": "ParticleSystem", "playOnAwake": false, "loop": false,
                     "duration": 0.3 },
                   { "type": "Payoff", "particles": "." } ] },)");
    return room;
}

class DiscsAndBakingTest : public PlaceTest {
protected:
    explicit DiscsAndBakingTest(const std::string& room = kRoom) {
        prefab("test disc", kDisc);
        prefab("test mould", kMould);
        prefab("test cake", kCake);
        load(room);
    }
    // Which of the four are shown, as "1010".
    std::string shown(const std::string& prefix) {
        // Position n - 1 stands for number n: with the first disc on the stand, the rack reads
        // 0111 and the stand 1000.
        std::string out;
        for (int n = 1; n <= 4; ++n) out += active(prefix + std::to_string(n)) ? '1' : '0';
        return out;
    }
    std::string discs() { return shown("Canvas/Rack/cd"); }
    std::string stand() { return shown("Canvas/music stand/CD"); }
    // Positions are relative to the parent, so the expected values are those written in kRoom. z
    // is not compared, and the default rotation 0 means upright.
    void expectAt(const std::string& path, Vec3 where, float rotation = 0) {
        const Transform& t = find(path).transform();
        EXPECT_NEAR(t.localPosition().x, where.x, 0.01) << path;
        EXPECT_NEAR(t.localPosition().y, where.y, 0.01) << path;
        EXPECT_NEAR(t.localRotation(), rotation, 0.01) << path;
    }
    bool pouring() {
        return find("Canvas/Kitchen/flour/stream").getComponent<ParticleSystem>().isEmitting();
    }
    bool mixed() { return active("Canvas/Kitchen/plate/mixture"); }
    void expectFilled(int k, bool filled) {
        const std::string cake = "cake" + std::to_string(k);
        // A filled cake has moved from Kitchen into its mould's holder, so one full path could not
        // find it in both states.
        GameObject& object = find(cake);  // wherever it is now
        EXPECT_EQ(object.activeInHierarchy(), filled) << cake;
        EXPECT_EQ(object.getComponent<Image>().enabled(), filled) << cake;
        const std::string holder = "shape" + std::to_string(k) + "/holder";
        if (filled) {
            EXPECT_EQ(object.transform().parent()->gameObject().path(), "Canvas/Kitchen/" + holder);
            expectAt("Canvas/Kitchen/" + holder + "/" + cake, {0, 0, 0});
        }
    }
};

// The rack positions from kRoom, with cd1 at index 0; a disc moved there has to be moved here too.
constexpr std::array<Vec3, 4> kHomes{{{-36, 65, 0}, {-38, -21, 0}, {-31, -121, 0}, {-34, 155, 0}}};

TEST_F(DiscsAndBakingTest, ADiscOnTheStandSwapsWithTheOneThereAndTheButtonEmptiesIt) {
    dragTo("Canvas/Rack/cd1", "music stand");
    EXPECT_EQ(discs(), "0111");
    EXPECT_EQ(stand(), "1000");
    dragTo("Canvas/Rack/cd2", "music stand");
    EXPECT_EQ(discs(), "1011") << "the first disc is back on the rack";
    EXPECT_EQ(stand(), "0100");
    // The component that the room's JSON calls DragItems is this class. The call goes to cd1
    // although cd2 is the disc on the stand: the button has to empty the stand whichever disc is
    // asked.
    find("Canvas/Rack/cd1").getComponent<game::DiscsAndBaking>().OnBtnCLick();
    EXPECT_EQ(discs(), "1111");
    EXPECT_EQ(stand(), "0000");
    for (int n = 1; n <= 4; ++n) expectAt("Canvas/Rack/cd" + std::to_string(n), kHomes[n - 1]);
}

TEST_F(DiscsAndBakingTest, EveryItemGoesHomeUprightWhenLetGoElsewhere) {
    struct Case {
        const char* path;
        Vec3 home;
        float heldTilt;
    };
    const Case cases[] = {
        {"Canvas/Rack/cd1", kHomes[0], 0},
        {"Canvas/Rack/cd2", kHomes[1], 0},
        {"Canvas/Rack/cd3", kHomes[2], 0},
        {"Canvas/Rack/cd4", kHomes[3], 0},
        {"Canvas/Kitchen/flour", {-129, 87, 0}, -80},
        {"Canvas/Kitchen/plate", {143, 100, 0}, 80},
    };
    for (const Case& c : cases) {
        // Held first, to see the tilt and the move away from home, and then let go. The discs stay
        // at 0, the flour leans to -80 and the plate to 80.
        drag(c.path, {0, -90}, /*hold=*/true);
        EXPECT_NEAR(find(c.path).transform().localRotation(), c.heldTilt, 0.01) << c.path;
        EXPECT_NE(find(c.path).transform().localPosition().y, c.home.y) << c.path;
        release();
        expectAt(c.path, c.home);
    }
    EXPECT_EQ(discs(), "1111");
    EXPECT_EQ(stand(), "0000");
    EXPECT_FALSE(mixed()) << "the flour passed no plate";
}

TEST_F(DiscsAndBakingTest, TheFlourPoursOnlyWhileItIsDragged) {
    drag("Canvas/Kitchen/flour", {0, -60}, /*hold=*/true);
    EXPECT_TRUE(pouring());
    release();
    EXPECT_FALSE(pouring());
}

TEST_F(DiscsAndBakingTest, ThePlateFillsAShapeOnlyWithMixtureAndEachShapeNeedsFlourAgain) {
    dragTo("Canvas/Kitchen/plate", "Canvas/Kitchen/shape2");
    expectFilled(2, false);
    dragTo("Canvas/Kitchen/flour", "Canvas/Kitchen/plate");
    EXPECT_TRUE(mixed());
    dragTo("Canvas/Kitchen/plate", "Canvas/Kitchen/shape2");
    EXPECT_FALSE(mixed());
    expectFilled(2, true);
    // The mixture went into shape2, so the plate comes to shape3 empty.
    dragTo("Canvas/Kitchen/plate", "Canvas/Kitchen/shape3");
    expectFilled(3, false);
    expectFilled(1, false);
}

class BakingCheers : public DiscsAndBakingTest {
protected:
    BakingCheers() : DiscsAndBakingTest(roomWithCheers()) {}
    bool cheering(int k) {
        return find("Canvas/Kitchen/Cheer " + std::to_string(k))
            .getComponent<ParticleSystem>()
            .isEmitting();
    }
    void bake(int k) {
        dragTo("Canvas/Kitchen/flour", "Canvas/Kitchen/plate");
        dragTo("Canvas/Kitchen/plate", "Canvas/Kitchen/shape" + std::to_string(k));
    }
};

TEST_F(BakingCheers, AShapeCheersTheFirstTimeItIsBakedAndNeverAgain) {
    dragTo("Canvas/Kitchen/plate", "Canvas/Kitchen/shape2");  // no mixture: nothing bakes
    EXPECT_FALSE(cheering(2));
    bake(2);
    expectFilled(2, true);
    EXPECT_TRUE(cheering(2));
    EXPECT_FALSE(cheering(1));
    // A cheer lasts 0.3 s and does not loop, so after a second the emitter is quiet and a later
    // emission would have to be a new cheer.
    seconds(1);
    EXPECT_FALSE(cheering(2));
    bake(2);  // baked again, as the rules say, with no second cheer
    expectFilled(2, true);
    // The mixture is used up, so the second baking did take place and the quiet emitter is not due
    // to a drag that missed.
    EXPECT_FALSE(mixed());
    EXPECT_FALSE(cheering(2));
    bake(1);
    expectFilled(1, true);
    EXPECT_TRUE(cheering(1));
    EXPECT_FALSE(cheering(2));
}

TEST_F(BakingCheers, AShapeWithoutACheerStillBakes) {
    bake(3);
    expectFilled(3, true);
    EXPECT_FALSE(cheering(1) || cheering(2));
    // The list of cheers ends before the third shape; the baking has to pass over that without
    // reporting a missing reference, even at the debug level.
    for (const std::string& line : lines(LogLevel::Debug))
        EXPECT_FALSE(line.starts_with("missing reference")) << line;
}

}  // namespace
}  // namespace gametest
