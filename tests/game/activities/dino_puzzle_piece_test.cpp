// The dinosaur puzzle: lock pieces on the board, the round piece in its socket, the board
// item on its stand, the hammer on its target, bones that fill only their own outline,
// and what a dragged, released or resting piece is.

#include <gtest/gtest.h>

#include <string>

#include "drag_room.h"
#include "engine/render/drawable.h"

namespace activitytest::dino {
namespace {

constexpr float kFloorTop = -450;
constexpr float kHigh = 350;  // pieces travel at this height, clear of everything
constexpr Vec2 kBoard{-500, 150}, kSocket{-150, 150}, kStand{150, 150}, kTarget{400, 150};
// kOutline1 stands straight below kOutline3, and kOutline12 straight below kTarget. A piece
// lowered from kHigh to y -100 is therefore carried through the place of the upper one first.
constexpr Vec2 kOutline3{650, 150}, kOutline1{650, -100}, kOutline12{400, -100};
constexpr Vec2 kClear{800, 0};

json hidden(const std::string& name) {
    json o = thing(name, {0, 300});
    o["active"] = false;
    return o;
}

// The outline of puzzle3 and the piece puzzle3 share a name, so the outline gets an id of its own.
// Its Image starts disabled, and that switch, not the object's active state, tells whether it has
// been filled.
json outline(const std::string& name, Vec2 at) {
    json o = thing(name, at, {box(60, 40), {{"type", "Image"}, {"enabled", false}}});
    o["id"] = name + " outline";
    return o;
}

// A piece lying on the floor, its fields bound to the room's objects by id.
json piece(const std::string& name, float x, json fields, const std::string& tag = "item") {
    // fields is a copy, so the caller's json stays as it was and one set, such as the locks', can
    // serve several pieces. A dragged piece is expected under Carried (parent1) and a released one
    // under Table (parent).
    fields["type"] = "DinoScene";
    fields["parent"] = "#Table";
    fields["parent1"] = "#Carried";
    fields["rb"] = ".";
    json o =
        thing(name, {x, kFloorTop + 30},
              {{{"type", "Rigidbody2D"}, {"constraints", "freezeRotation"}}, box(40, 60), fields});
    o["tag"] = tag;
    return o;
}

class Puzzle : public DragRoom {
protected:
    // Hides DragRoom::load and calls it at the end with the finished room. The extra objects come
    // after the room's own; a null roundFields means that both lights are bound.
    void load(const json& extra = json::array(), json roundFields = nullptr) {
        const json locks = {{"lock1", "#placed1"},
                            {"lock2", "#placed2"},
                            {"lock3", "#placed3"},
                            {"layer", "#layer"}};
        if (roundFields.is_null()) roundFields = {{"lock1", "#light1"}, {"lock2", "#light2"}};
        json pieces = json::array({
            piece("lock1", -800, locks),
            piece("lock2", -720, locks),
            piece("lock3", -640, locks),
            piece("round", -560, roundFields),
            piece("board item", -480, {{"layer", "#layer"}}),
            piece("hammer", -400, {{"lock1", "#bang"}, {"layer", "#layer"}}),
            piece("puzzle3", -320, json::object()),
            piece("puzzle12", -240, json::object()),
            piece("dino toy", -160, json::object(), "Player"),
        });
        // The target bears the name of the hammer piece, so it needs an id of its own; the tests
        // tell the two apart by path, Canvas/hammer against Canvas/Table/hammer.
        json target = thing("hammer", kTarget, {box(80, 40)});
        target["id"] = "target";
        json objects = json::array({
            thing("floor", {0, kFloorTop - 10}, {box(3000, 20)}),
            thing("layer", kBoard, {box(200, 40)}),
            thing("round1", kSocket, {box(60, 40)}),
            thing("stand", kStand, {box(100, 40)}),
            target,
            outline("puzzle3", kOutline3),
            outline("puzzle1", kOutline1),
            outline("puzzle12", kOutline12),
            hidden("placed1"),
            hidden("placed2"),
            hidden("placed3"),
            hidden("light1"),
            hidden("light2"),
            hidden("bang"),
            {{"name", "Carried"}, {"id", "Carried"}},
            {{"name", "Table"}, {"id", "Table"}, {"children", pieces}},
        });
        for (const json& e : extra) objects.push_back(e);
        DragRoom::load(objects);
    }

    GameObject& pieceNamed(const std::string& name) const { return object("Canvas/Table/" + name); }
    // Lifts the piece, carries it high over the room and lowers it onto the point.
    void put(GameObject& p, Vec2 at, bool letGo = true) {
        // World units become canvas units here. The first point lies straight above the piece, so
        // it is lifted before it moves sideways and its neighbours stay where they are. With letGo
        // false the finger stays down and the caller has to release it.
        const float x = p.transform().position().x * kPixelsPerUnit;
        carry(p, {{x, kHigh}, {at.x, kHigh}, at});
        if (!letGo) return;
        release();
        seconds(1);
    }
    // Takes the object itself where a name would be ambiguous. Declaring this and body below hides
    // the inherited overloads that take a name, so the using lines bring those back.
    std::string parentOf(const GameObject& p) const {
        return p.transform().parent()->gameObject().name();
    }
    Rigidbody2D& body(const GameObject& p) const { return p.getComponent<Rigidbody2D>(); }
    using DragRoom::body;
    using DragRoom::parentOf;

    bool imageShown(const std::string& outlineName) const {
        return object("Canvas/" + outlineName).getComponent<Image>().enabled();
    }
};

TEST_F(Puzzle, TheThirdLockOnTheBoardHidesItAtOnce) {
    load();
    // Placed out of number order, so the board has to go with the last lock placed and not with
    // lock3. The looks below are listed in step, each lock with the look of its own number.
    const char* order[] = {"lock2", "lock3", "lock1"};
    const char* looks[] = {"placed2", "placed3", "placed1"};
    for (int i = 0; i < 3; ++i) {
        GameObject& lock = pieceNamed(order[i]);
        put(lock, kBoard);
        EXPECT_FALSE(lock.activeInHierarchy()) << order[i];
        EXPECT_TRUE(shown(looks[i])) << order[i];
        EXPECT_EQ(shown("layer"), i < 2) << "after " << order[i];
    }
}

TEST_F(Puzzle, TheRoundPieceLightsItsSocketAndTakesTheLightsAlongWhenDraggedOut) {
    load();
    GameObject& round = pieceNamed("round");
    // The socket's top is at 150 + 20 = 170 and the piece's lower edge at 230 - 30 = 200, so it is
    // let go 30 above the socket and not yet touching it.
    put(round, kSocket + Vec2{0, 80});  // let go above it, it falls in
    EXPECT_EQ(parentOf("round"), "round1");
    EXPECT_EQ(round.transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(body("round").bodyType(), BodyType::Kinematic);
    EXPECT_EQ(body("round").gravityScale(), 0);
    EXPECT_EQ(body("round").constraints(), Constraints::FreezeAll);
    EXPECT_TRUE(shown("light1") && shown("light2"));

    // At y 250 the piece's lower edge is at 220, clear of the socket's top at 170, so this
    // movement has ended the touch.
    carry(round, {kSocket + Vec2{0, 100}});
    EXPECT_FALSE(shown("light1") || shown("light2")) << "out of the socket";
    EXPECT_EQ(parentOf("round"), "Carried");
    EXPECT_EQ(body("round").bodyType(), BodyType::Dynamic) << "no longer resting";
    EXPECT_EQ(body("round").gravityScale(), 0);
    EXPECT_EQ(body("round").constraints(), Constraints::FreezeRotation);
    EXPECT_EQ(&at("Carried").child(at("Carried").childCount() - 1), &round.transform());
    // Carried back in, it rests at the first touch and leaves again at the next movement;
    // let go there, the touch begins anew and it drops in.
    carry(round, {kSocket});
    EXPECT_FALSE(shown("light1") || shown("light2")) << "still in the finger";
    release();
    frames(1);  // the touch is seen in the next step
    EXPECT_TRUE(shown("light1") && shown("light2")) << "back in the socket";
    EXPECT_EQ(body("round").bodyType(), BodyType::Kinematic) << "held in the socket";
    EXPECT_EQ(parentOf("round"), "round1");
}

TEST_F(Puzzle, AReleasedPieceLiesUnderItsParentAndFalls) {
    load();
    GameObject& bone = pieceNamed("puzzle3");
    carry(bone, {{-320, 0}});
    release();
    EXPECT_EQ(parentOf(bone), "Table");
    EXPECT_EQ(body(bone).gravityScale(), 1);
    EXPECT_EQ(body(bone).constraints(), Constraints::FreezeRotation);
    seconds(1);
    EXPECT_NEAR(bone.transform().position().y * kPixelsPerUnit, kFloorTop + 30, 2);
}

struct Fit {
    const char* piece;
    const char* outline;
    Vec2 at;
    bool fits;
};

// googletest calls this to print the parameter in a failure message. It is found by argument
// lookup, so it has to stay in the namespace of Fit.
void PrintTo(const Fit& f, std::ostream* out) {
    *out << f.piece << " on " << f.outline;
}

class Fitting : public Puzzle, public ::testing::WithParamInterface<Fit> {};

TEST_P(Fitting, ABoneFillsOnlyTheOutlineOfItsOwnNumber) {
    const Fit& f = GetParam();
    load();
    GameObject& bone = pieceNamed(f.piece);
    put(bone, f.at);
    EXPECT_EQ(bone.activeInHierarchy(), !f.fits);
    EXPECT_EQ(imageShown(f.outline), f.fits);
    if (f.fits) return;
    EXPECT_LT(bone.transform().position().y * kPixelsPerUnit, f.at.y) << "it falls when let go";
    EXPECT_EQ(body(bone).gravityScale(), 1);
    // The second try goes to the outline of the bone's own number. The std::string makes this a
    // comparison of text; two char pointers would be compared by address.
    put(bone, f.piece == std::string("puzzle3") ? kOutline3 : kOutline12);
    EXPECT_FALSE(bone.activeInHierarchy()) << "still draggable into its own outline";
}

// puzzle12 on puzzle1 is the case that a match by the beginning of the name would get wrong; the
// last row tries 3 on 12.
INSTANTIATE_TEST_SUITE_P(Table, Fitting,
                         ::testing::Values(Fit{"puzzle3", "puzzle3", kOutline3, true},
                                           Fit{"puzzle12", "puzzle12", kOutline12, true},
                                           Fit{"puzzle12", "puzzle1", kOutline1, false},
                                           Fit{"puzzle3", "puzzle12", kOutline12, false}),
                         [](const auto& row) {
                             return std::string(row.param.piece) + "_on_" + row.param.outline;
                         });

TEST_F(Puzzle, TheBoardItemOnItsStandBringsTheBoardBack) {
    load();
    // The board starts out shown, so it is put away first; otherwise finding it shown at the end
    // would prove nothing.
    object("layer").setActive(false);
    GameObject& item = pieceNamed("board item");
    put(item, kStand);
    EXPECT_FALSE(item.activeInHierarchy());
    EXPECT_TRUE(shown("layer"));
}

TEST_F(Puzzle, TheHammerShowsTheBoardTwoSecondsAfterItsBlowAndTheBangForOneMore) {
    load();
    object("layer").setActive(false);
    GameObject& hammer = pieceNamed("hammer");
    put(hammer, kTarget, /*letGo=*/false);
    EXPECT_FALSE(hammer.activeInHierarchy());
    EXPECT_FALSE(object("Canvas/hammer").activeInHierarchy()) << "the target breaks";
    EXPECT_TRUE(shown("bang"));
    release();
    // The times add up from the release, which follows the blow at once: 1.8 s is before the
    // board's two seconds, 2.2 s after them, and 3.2 s past the three at which the bang goes.
    seconds(1.8);
    EXPECT_FALSE(shown("layer"));
    seconds(0.4);
    EXPECT_TRUE(shown("layer"));
    EXPECT_TRUE(shown("bang"));
    seconds(1);
    EXPECT_FALSE(shown("bang"));
    EXPECT_TRUE(shown("layer"));
}

// An empty tag leaves the box untagged. passes means the toy falls through to the floor; rests
// means the box takes it as a child and holds it still. A box that merely stops the toy has both
// false.
struct Ground {
    const char* what;
    const char* name;
    const char* tag;
    bool passes;
    bool rests = false;
};

void PrintTo(const Ground& g, std::ostream* out) {
    *out << g.what;
}

class Grounds : public Puzzle, public ::testing::WithParamInterface<Ground> {};

// Let go above a box, the toy tagged "Player" passes through, rests on it or stands on it.
TEST_P(Grounds, APlayerTaggedPieceMeetsWhatItLandsOn) {
    const Ground& g = GetParam();
    json o = thing(g.name, kClear, {box(150, 20)});
    // One row names its box layer, an id the room already uses, so the box goes without an id.
    o.erase("id");
    if (*g.tag) o["tag"] = g.tag;
    load(json::array({o}));
    GameObject& toy = pieceNamed("dino toy");
    put(toy, kClear + Vec2{0, 100});
    seconds(1);
    const float y = toy.transform().position().y * kPixelsPerUnit;
    if (g.passes) {
        EXPECT_NEAR(y, kFloorTop + 30, 2);
        EXPECT_EQ(parentOf("dino toy"), "Table");
    } else {
        // Half the box's height is 10 and half the toy's 30, so a toy standing on a box at y 0 has
        // its centre at 40.
        EXPECT_NEAR(y, kClear.y + 10 + 30, 3);
    }
    if (g.rests) {
        EXPECT_EQ(parentOf("dino toy"), g.name);
        EXPECT_EQ(body("dino toy").bodyType(), BodyType::Kinematic);
        EXPECT_EQ(body("dino toy").constraints(), Constraints::FreezeAll);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Grounds,
                         ::testing::Values(Ground{"named_Player", "Player", "", true},
                                           Ground{"tagged_chair", "seat", "chair", true},
                                           Ground{"tagged_Player", "someone", "Player", true},
                                           Ground{"the_board", "layer", "", true},
                                           Ground{"collider", "collider", "", false, true},
                                           Ground{"anything_else", "shelf", "", false}),
                         [](const auto& row) { return std::string(row.param.what); });

TEST_F(Puzzle, AnUnboundLightEndsThatSnapAtItsStep) {
    // lock2 is null inside an object that is not null itself, so load keeps these fields instead
    // of the default pair and the second light stays unbound.
    load(json::array(), {{"lock1", "#light1"}, {"lock2", nullptr}});
    put(pieceNamed("round"), kSocket + Vec2{0, 80});
    EXPECT_EQ(parentOf("round"), "round1") << "the steps before it took effect";
    EXPECT_TRUE(shown("light1"));
    const std::string last = missingReferences().back();
    EXPECT_NE(last.find("handler 'contact': DinoScene.lock2: not bound"), std::string::npos)
        << last;
    // Another piece's snap after the failed one shows that the error ended one run of a handler
    // and not the room's event handling.
    put(pieceNamed("lock1"), kBoard);
    EXPECT_TRUE(shown("placed1")) << "later events run as before";
}

}  // namespace
}  // namespace activitytest::dino
