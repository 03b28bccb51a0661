/*
 * Plays finger presses, moves and releases against small scenes and checks which buttons click, in
 * what order, and what is selected meanwhile. The bound calls write lines such as "next:A" to a
 * journal, which the tests compare with what they expect. A press sets or clears the selection,
 * while a click is decided at the release; the two-finger cases check that a click handler still
 * sees its own button selected when another finger has pressed since.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "ui_fixture.h"

namespace enginetest {
namespace {

using Lines = std::vector<std::string>;

// A button "next" at the origin on a draggable card, and a plain picture "wall" beside it.
class ClickTest : public UiTest {
protected:
    // The drag handler sits on the parent, so a drag that begins on the button belongs to the card
    // and costs the button its click.
    ClickTest() {
        GameObject& card = object("card");
        dragged(card, "card");
        next = &object("next", {}, &card);
        clicked(*next, "next");
        nextButton = &button(*next, {call(*next, "A")});
        image(object("wall", {3, 0, 0}));
    }
    GameObject* next = nullptr;
    Button* nextButton = nullptr;
};

// Declared ahead because ClickCase takes a Clicks& in its function, while Clicks needs ClickCase
// as its parameter type.
class Clicks;

struct ClickCase {
    const char* name;
    // May be null when the plain scene will do.
    std::function<void(Clicks&)> before;  // changes to the scene before the press
    // In screen pixels; zero means that no move event is sent at all.
    Vec2 moveBy;                          // from the press point, before the release
    bool clicks;
};

// The using lines make protected fixture members public, since the case lambdas are written
// outside the class.
class Clicks : public ClickTest, public ::testing::WithParamInterface<ClickCase> {
public:
    using ClickTest::image;
    using ClickTest::next;
    using ClickTest::nextButton;
    using ClickTest::object;
    // Takes the button off the card, so no drag handler is left above it.
    void standAlone() { next->transform().setParent(nullptr); }
};

TEST_P(Clicks, APressAndReleaseOnTheSameButtonWithoutADragClicks) {
    // Calling an empty std::function throws, hence the test before the call.
    if (GetParam().before) GetParam().before(*this);
    const Vec2 at = screenOf({});
    press(at);
    if (GetParam().moveBy != Vec2{}) moveTo(at + GetParam().moveBy);
    release();
    // Exactly one line is wanted, so a double click fails too; other journal lines do not matter.
    const bool clicked = std::count(journal().begin(), journal().end(), "next:A") == 1;
    EXPECT_EQ(clicked, GetParam().clicks) << testing::PrintToString(journal());
}

// With the card above, a wobble of 6 px each way still clicks, while 20 px becomes a drag and does
// not. Once the button stands alone the same 20 px clicks, so in the 216 px case no drag is
// involved and the click is lost only because the release is over something else.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clicks,
    ::testing::Values(
        ClickCase{"PressAndRelease", nullptr, {}, true},
        ClickCase{"WobbleUnderTheThreshold", nullptr, {6, -6}, true},
        ClickCase{"DragStartedOnTheButton", nullptr, {20, 0}, false},
        ClickCase{"ReleasedOverAPicture", [](Clicks& test) { test.standAlone(); }, {216, 0}, false},
        ClickCase{"NotInteractable",
                  [](Clicks& test) { test.nextButton->interactable = false; },
                  {},
                  false},
        ClickCase{
            "ButtonDisabled", [](Clicks& test) { test.nextButton->setEnabled(false); }, {}, false},
        // Without a drag handler there is no drag: moving and coming back still clicks.
        ClickCase{
            "MovedOnAButtonNobodyDrags", [](Clicks& test) { test.standAlone(); }, {20, 0}, true},
        ClickCase{"CoveredByALaterSibling",
                  [](Clicks& test) {
                      // Set 0.2 to the side, the cover still lies over the origin where the press
                      // lands, and being made later it takes the press first.
                      Clicks::image(test.object("cover", {0.2f, 0, 0}));
                  },
                  {},
                  false}),
    [](const ::testing::TestParamInfo<ClickCase>& param) { return std::string(param.param.name); });

TEST_F(ClickTest, PressingAChildOfTheButtonClicksIt) {
    // The label lies over the button at the press point, so the click has to find its way up from
    // the child to the button.
    image(object("label", {}, next));
    tap(screenOf({}));
    EXPECT_EQ(journal(), Lines{"next:A"});
}

TEST_F(ClickTest, BoundOperationsRunInTheListedOrderAndAFailureEndsOnlyItsCall) {
    GameObject& lamp = object("lamp", {0, 2, 0});
    clicked(lamp, "lamp");
    GameObject& gone = object("gone", {0, -2, 0});
    clicked(gone, "gone");
    // Of the six calls, "Fail" and the one on `gone` leave no journal line but one missing
    // reference each; the other four must still run, in this order.
    nextButton->onClick = {call(lamp, "B"), call(*next, "A"),   call(lamp, "Fail"),
                           call(gone, "A"), call(*next, "Who"), call(lamp, "A")};
    // A frame passes after the destroy, so the tap meets a binding whose object is already gone.
    rt.destroy(gone);
    frames(1);
    tap(screenOf({}));
    EXPECT_EQ(journal(), (Lines{"lamp:B", "next:A", "next:selected=next", "lamp:A"}));
    const Lines missing = missingReferences();
    // Stops here on a wrong count, as the lines below index both entries.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(
        missing[0],
        "missing reference: scene 'Room', object 'card/next', script 'Button', handler 'click': "
        "the door is gone");
    // Compares only from "handler" on, leaving the scene and object part to the check above.
    EXPECT_EQ(missing[1].substr(missing[1].find("handler")),
              "handler 'click': the object of 'A' is destroyed");
}

TEST_F(ClickTest, APressSelectsTheButtonUntilAPressElsewhere) {
    EXPECT_EQ(events.selected(), nullptr);
    press(screenOf({}));
    EXPECT_EQ(events.selected(), next);
    release();
    EXPECT_EQ(selectedObjectName(rt), "next") << "the selection outlives the click";

    struct Step {
        const char* where;
        Vec3 at;
    };
    for (const Step& step : {Step{"a picture", {3, 0, 0}}, Step{"empty space", {-4, 3, 0}}}) {
        // Selects the button again on every round, so that the second tap is what clears it.
        tap(screenOf({}));
        ASSERT_EQ(events.selected(), next);
        tap(screenOf(step.at));
        EXPECT_EQ(events.selected(), nullptr) << step.where;
        EXPECT_EQ(selectedObjectName(rt), "");
    }
}

// The first tap selects the button while it still works. The second must clear that selection, not
// merely fail to set a new one.
TEST_F(ClickTest, ANonInteractableButtonIsNotSelected) {
    tap(screenOf({}));
    nextButton->interactable = false;
    tap(screenOf({}));
    EXPECT_EQ(events.selected(), nullptr);
}

TEST_F(ClickTest, TheSelectedNameIsTheButtonsInsideItsClickHandler) {
    GameObject& other = object("other", {-3, 0, 0});
    // Both buttons call "Who" on `next`, so each line starts with "next"; the name after the
    // equals sign is the button clicked.
    button(other, {call(*next, "Who")});
    nextButton->onClick = {call(*next, "Who")};
    tap(screenOf({-3, 0, 0}));
    tap(screenOf({}));
    EXPECT_EQ(journal(), (Lines{"next:selected=other", "next:selected=next"}));
}

// Two keys side by side, each telling which button is selected when it is clicked, a
// picture, and a card a finger can drag.
class TwoFingers;

struct FingerStep {
    // Also the index into the test's array of four positions, so it must stay within 0 to 3.
    int pointer;
    char what;          // 'd'own on a place, 'm'ove by 40 pixels, 'u'p
    // Read only for a down; moves and releases leave it empty.
    const char* where;  // for a down: "key1", "key2", "off", "wall", "card" or "space"
};

struct TwoFingerCase {
    const char* name;
    std::vector<FingerStep> steps;
    // The expected "Who" lines, in the order of the releases.
    Lines clicks;
    // An empty string when nothing is selected at the end.
    const char* selectedAfter;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as the struct.
void PrintTo(const TwoFingerCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoFingers : public UiTest, public ::testing::WithParamInterface<TwoFingerCase> {
protected:
    TwoFingers() {
        for (const char* name : {"key1", "key2"}) {
            GameObject& key = object(name, placeOf(name));
            clicked(key, name);
            button(key, {call(key, "Who")});
        }
        GameObject& off = object("off", placeOf("off"));
        clicked(off, "off");
        // The handler is bound although the button is off, so a click that slipped through would
        // show in the journal.
        button(off, {call(off, "Who")}).interactable = false;
        image(object("wall", placeOf("wall")));
        GameObject& card = object("card", placeOf("card"));
        image(card);
        dragged(card, "card");
    }
    // Names it does not know, "space" among them, fall through to the empty spot, so a misspelt
    // place would quietly test empty space.
    static Vec3 placeOf(std::string_view where) {
        if (where == "key1") return {-2, 0, 0};
        if (where == "key2") return {2, 0, 0};
        if (where == "off") return {-2, -3, 0};
        if (where == "wall") return {0, 3, 0};
        if (where == "card") return {2, -3, 0};
        return {-6, 3, 0};  // empty space
    }
};

TEST_P(TwoFingers, EachClickSeesItsOwnButtonSelected) {
    // Each finger keeps its own position, so its moves go on from where that finger was last.
    Vec2 at[4]{};
    for (const FingerStep& step : GetParam().steps) {
        if (step.what == 'd') {
            at[step.pointer] = screenOf(placeOf(step.where));
            press(at[step.pointer], step.pointer);
        } else if (step.what == 'm') {
            // Moves add up: two 'm' steps take the finger 80 pixels from its press, which carries
            // it off the key in the slide case.
            at[step.pointer] = at[step.pointer] + Vec2{40, 0};
            moveTo(at[step.pointer], step.pointer);
        } else {
            release(step.pointer);
        }
    }
    Lines clicks;
    // Drops lines that are not from "Who", such as those the dragged card may write.
    for (const std::string& line : journal())
        if (line.find(":selected=") != std::string::npos) clicks.push_back(line);
    // In the first case the press on key2 moves the selection there, yet the release of key1 must
    // log key1, and key2 must be selected again afterwards.
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(selectedObjectName(rt), GetParam().selectedAfter) << "the last press's button";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoFingers,
    ::testing::Values(
        TwoFingerCase{"TwoKeysLetGoInTheOrderPressed",
                      {{1, 'd', "key1"}, {2, 'd', "key2"}, {1, 'u', ""}, {2, 'u', ""}},
                      {"key1:selected=key1", "key2:selected=key2"},
                      "key2"},
        TwoFingerCase{"TwoKeysLetGoTheOtherWay",
                      {{1, 'd', "key1"}, {2, 'd', "key2"}, {2, 'u', ""}, {1, 'u', ""}},
                      {"key2:selected=key2", "key1:selected=key1"},
                      "key2"},
        TwoFingerCase{"AKeyTappedWhileAnotherIsHeld",
                      {{1, 'd', "key1"},
                       {2, 'd', "key2"},
                       {2, 'u', ""},
                       {2, 'd', "key2"},
                       {2, 'u', ""},
                       {1, 'u', ""}},
                      {"key2:selected=key2", "key2:selected=key2", "key1:selected=key1"},
                      "key2"},
        TwoFingerCase{"BothFingersOnOneKey",
                      {{1, 'd', "key1"}, {2, 'd', "key1"}, {1, 'u', ""}, {2, 'u', ""}},
                      {"key1:selected=key1", "key1:selected=key1"},
                      "key1"},
        TwoFingerCase{"TheOtherFingerOnAPicture",
                      {{1, 'd', "key1"}, {2, 'd', "wall"}, {1, 'u', ""}, {2, 'u', ""}},
                      {"key1:selected=key1"},
                      ""},
        TwoFingerCase{"TheOtherFingerOnEmptySpace",
                      {{1, 'd', "key1"}, {2, 'd', "space"}, {2, 'u', ""}, {1, 'u', ""}},
                      {"key1:selected=key1"},
                      ""},
        TwoFingerCase{"TheOtherFingerOnAKeyThatIsOff",
                      {{1, 'd', "key1"}, {2, 'd', "off"}, {1, 'u', ""}, {2, 'u', ""}},
                      {"key1:selected=key1"},
                      ""},
        TwoFingerCase{
            "TheOtherFingerDraggingACard",
            {{1, 'd', "key1"}, {2, 'd', "card"}, {2, 'm', ""}, {1, 'u', ""}, {2, 'u', ""}},
            {"key1:selected=key1"},
            ""},
        // A finger that slides off its key clicks nothing, whatever the other one does.
        TwoFingerCase{"AFingerThatSlidOffItsKey",
                      {{1, 'd', "key1"},
                       {2, 'd', "key2"},
                       {1, 'm', ""},
                       {1, 'm', ""},
                       {1, 'u', ""},
                       {2, 'u', ""}},
                      {"key2:selected=key2"},
                      "key2"}),
    [](const ::testing::TestParamInfo<TwoFingerCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(ClickTest, ADestroyedSelectionIsNone) {
    tap(screenOf({}));
    rt.destroy(*next);
    // No frame runs after the destroy, so the selection must read as none straight away, not only
    // after an update.
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_EQ(selectedObjectName(rt), "");
}

}  // namespace
}  // namespace enginetest
