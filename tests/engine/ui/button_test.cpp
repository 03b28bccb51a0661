/*
 * Checks when a press and release count as a click, what a click runs and which object ends up
 * selected. Pointer input goes in at screen positions, and the effects are read from a journal of
 * "object:operation" lines, from the missing-reference log and from the current selection. A table
 * covers the conditions for clicking; the remaining tests change the shared scene themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui_fixture.h"

namespace enginetest {
namespace {

using Lines = std::vector<std::string>;

// A button "next" at the origin on a draggable card, and a plain picture "wall" beside it.
class ClickTest : public UiTest {
protected:
    // The button is a child of the draggable card, so a long enough move that starts on it becomes
    // a drag of the card.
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

// Declared early because the table's callbacks take a Clicks&, while Clicks itself needs ClickCase
// as its parameter type.
class Clicks;

struct ClickCase {
    const char* name;
    std::function<void(Clicks&)> before;  // changes to the scene before the press
    Vec2 moveBy;                          // from the press point, before the release
    bool clicks;
};

// The using lines make the fixture's protected members public, so the table's lambdas can change
// the scene from outside the class.
class Clicks : public ClickTest, public ::testing::WithParamInterface<ClickCase> {
public:
    using ClickTest::image;
    using ClickTest::next;
    using ClickTest::nextButton;
    using ClickTest::object;
    // Takes the button off the card, and with it away from the only drag handler above it.
    void standAlone() { next->transform().setParent(nullptr); }
};

TEST_P(Clicks, APressAndReleaseOnTheSameButtonWithoutADragClicks) {
    // Rows that need no change to the scene pass nullptr, and calling an empty std::function would
    // throw.
    if (GetParam().before) GetParam().before(*this);
    const Vec2 at = screenOf({});
    press(at);
    if (GetParam().moveBy != Vec2{}) moveTo(at + GetParam().moveBy);
    release();
    // Exactly one entry counts as a click, so a doubled click fails too.
    const bool clicked = std::count(journal().begin(), journal().end(), "next:A") == 1;
    EXPECT_EQ(clicked, GetParam().clicks) << testing::PrintToString(journal());
}

// The pair (6, -6) stays within the drag threshold and (20, 0) exceeds it. ReleasedOverAPicture
// detaches the button first, so the missing click is due to where the release lands and not to a
// drag.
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
                      Clicks::image(test.object("cover", {0.2f, 0, 0}));
                  },
                  {},
                  false}),
    [](const ::testing::TestParamInfo<ClickCase>& param) { return std::string(param.param.name); });

TEST_F(ClickTest, PressingAChildOfTheButtonClicksIt) {
    image(object("label", {}, next));
    tap(screenOf({}));
    EXPECT_EQ(journal(), Lines{"next:A"});
}

TEST_F(ClickTest, BoundOperationsRunInTheListedOrderAndAFailureEndsOnlyItsCall) {
    GameObject& lamp = object("lamp", {0, 2, 0});
    clicked(lamp, "lamp");
    GameObject& gone = object("gone", {0, -2, 0});
    clicked(gone, "gone");
    // "Fail" and the call on the destroyed object each log a missing reference and journal
    // nothing, while the calls after them still run. Six bound calls therefore leave four journal
    // lines and two reports.
    nextButton->onClick = {call(lamp, "B"), call(*next, "A"),   call(lamp, "Fail"),
                           call(gone, "A"), call(*next, "Who"), call(lamp, "A")};
    destroy(gone);
    frames(1);
    tap(screenOf({}));
    EXPECT_EQ(journal(), (Lines{"lamp:B", "next:A", "next:selected=next", "lamp:A"}));
    const Lines missing = missingReferences();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(
        missing[0],
        "missing reference: scene 'Room', object 'card/next', script 'Button', handler 'click': "
        "the door is gone");
    EXPECT_EQ(missing[1].substr(missing[1].find("handler")),
              "handler 'click': the object of 'A' is destroyed");
}

TEST_F(ClickTest, APressSelectsTheButtonUntilAPressElsewhere) {
    EXPECT_EQ(events.selected(), nullptr);
    press(screenOf({}));
    // The press alone selects, before any release.
    EXPECT_EQ(events.selected(), next);
    release();
    EXPECT_EQ(selectedObjectName(), "next") << "the selection outlives the click";

    struct Step {
        const char* where;
        Vec3 at;
    };
    // Taps the button again before each step, so every deselection starts from a real selection.
    for (const Step& step : {Step{"a picture", {3, 0, 0}}, Step{"empty space", {-4, 3, 0}}}) {
        tap(screenOf({}));
        ASSERT_EQ(events.selected(), next);
        tap(screenOf(step.at));
        EXPECT_EQ(events.selected(), nullptr) << step.where;
        EXPECT_EQ(selectedObjectName(), "");
    }
}

TEST_F(ClickTest, ANonInteractableButtonIsNotSelected) {
    // Selects the button first, so the second tap must clear the selection and not merely fail to
    // set it.
    tap(screenOf({}));
    nextButton->interactable = false;
    tap(screenOf({}));
    EXPECT_EQ(events.selected(), nullptr);
}

// Selection happens on the press and the handler runs on the release, so the handler already sees
// the new name. Both buttons call "Who" on `next`, which is why both lines start with "next:".
TEST_F(ClickTest, TheSelectedNameIsTheButtonsInsideItsClickHandler) {
    GameObject& other = object("other", {-3, 0, 0});
    button(other, {call(*next, "Who")});
    nextButton->onClick = {call(*next, "Who")};
    tap(screenOf({-3, 0, 0}));
    tap(screenOf({}));
    EXPECT_EQ(journal(), (Lines{"next:selected=other", "next:selected=next"}));
}

// No frame runs between the destruction and the checks, so the selection has to read as none at
// once.
TEST_F(ClickTest, ADestroyedSelectionIsNone) {
    tap(screenOf({}));
    destroy(*next);
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_EQ(selectedObjectName(), "");
}

}  // namespace
}  // namespace enginetest
