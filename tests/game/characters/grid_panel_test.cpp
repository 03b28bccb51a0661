// The grid panel's buttons, clicked through the event system: "Button" opens and closes
// the panel, "back" closes it, each with a click sound; a drag closes it silently.
// Both buttons call the `OnbtnClick` of "girl3".

#include <gtest/gtest.h>

#include "playroom.h"

namespace chartest {
namespace {

class GridPanel : public PlayroomTest {
protected:
    void expectPanel(bool open) const {
        EXPECT_EQ(object("objec").activeSelf(), open);
        EXPECT_EQ(object("back").activeSelf(), open);
        EXPECT_EQ(animator("grid").currentState(), open ? "grid1" : "grid2");
        EXPECT_EQ(animator("bg").currentState(), open ? "bg1" : "bg2");
    }
    // Clicks, checks the click sounds, and lets it fade before the next step.
    void clickAndHear(const std::string& button) {
        ASSERT_FALSE(source("CLICK").isPlaying());
        click(button);
        EXPECT_TRUE(source("CLICK").isPlaying()) << button << " clicks";
        seconds(1);
    }
};

TEST_F(GridPanel, ButtonOpensThePanelAndClosesItOnTheNextPress) {
    load();
    ASSERT_EQ(animator("grid").currentState(), "closed");
    clickAndHear("Button");
    expectPanel(true);
    EXPECT_EQ(character("girl3").count, 1);
    clickAndHear("Button");
    expectPanel(false);
    EXPECT_EQ(character("girl3").count, 0);
    clickAndHear("Button");
    expectPanel(true);
}

TEST_F(GridPanel, BackClosesThePanelAndTheNextButtonPressOpensIt) {
    load();
    clickAndHear("Button");
    clickAndHear("back");
    expectPanel(false);
    EXPECT_EQ(character("girl3").count, 0);
    clickAndHear("Button");
    expectPanel(true);
}

TEST_F(GridPanel, BackOnAClosedPanelPlaysTheClosingAgain) {
    load(Room{.backShown = true});
    clickAndHear("back");
    expectPanel(false);
    EXPECT_EQ(character("girl3").count, 0);
}

TEST_F(GridPanel, APressWithNoButtonSelectedDoesNothing) {
    load();
    character("girl3").OnbtnClick();  // as a content binding other than a button would
    EXPECT_EQ(character("girl3").count, 0);
    EXPECT_FALSE(source("CLICK").isPlaying());
    EXPECT_EQ(animator("grid").currentState(), "closed");
}

TEST_F(GridPanel, DraggingTheButtonsCharacterClosesThePanelWithoutAClick) {
    load();
    clickAndHear("Button");
    grab("girl3");
    expectPanel(false);
    EXPECT_FALSE(source("CLICK").isPlaying());
    EXPECT_EQ(character("girl3").count, 0);
    release();
    clickAndHear("Button");
    expectPanel(true);
}

// Each character counts its own presses: a drag of another one closes the panel but leaves
// the button's count at 1, so the next press counts 2 and closes the closed panel again.
TEST_F(GridPanel, DraggingAnotherCharacterClosesThePanelButKeepsTheButtonsCount) {
    load();
    clickAndHear("Button");
    grab("Boy1");
    expectPanel(false);
    EXPECT_FALSE(source("CLICK").isPlaying());
    EXPECT_EQ(character("girl3").count, 1);
    release();
    clickAndHear("Button");
    expectPanel(false);
    clickAndHear("Button");
    expectPanel(true);
}

}  // namespace
}  // namespace chartest
