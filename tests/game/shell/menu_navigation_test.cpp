/*
 * Checks that game::MenuNavigation turns the name of the clicked button into a scene load or an
 * opened store page, and that names it does not know do nothing. menuWith() loads a scene with the
 * script and a single button, and a click then runs OnBtnCLick on that script. Results are read
 * from the active scene, the recording link opener and the list of missing references. Further
 * cases cover an empty selection, a run without a link service and the screen mode that the script
 * requests when it starts.
 */
#include "game/shell/menu_navigation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "shell_fixture.h"

namespace shelltest {
namespace {

// Each of these is both a scene and the name of the button that loads it, so spelling, case and
// blanks matter here.
constexpr const char* kScenes[] = {"Selection",  "Cafe-scene", "Music-scene", "Park scene",
                                   "Room-scene", "theater",    "Staue Scene"};

// A menu with a Next script and one button, named as each case says.
class Menu : public ShellTest {
protected:
    Menu() {
        for (const char* name : kScenes) defineScene(name, [] {});
    }
    // The button's target is the Menu object, not the canvas it sits on, because that is where the
    // script lives. The operation string must match the handler's spelling, capital L included.
    void menuWith(const std::string& buttonName) {
        defineScene("Menu", [this, buttonName] {
            GameObject& menu = object("Menu");
            menu.addComponent<game::MenuNavigation>();
            button(buttonName, canvas(), {}, menu, "OnBtnCLick");
        });
        load("Menu");
        frames(1);
    }
};

struct Press {
    const char* button;
    // "Menu" here means that the click loaded nothing.
    const char* scene;  // the scene after the click
    std::vector<std::string> links;
    friend void PrintTo(const Press& p, std::ostream* out) { *out << '"' << p.button << '"'; }
};

class MenuButtons : public Menu, public ::testing::WithParamInterface<Press> {};

// An unknown name must also leave no missing reference behind: it is ignored, not reported.
TEST_P(MenuButtons, LoadTheirSceneOrOpenTheirStorePageByExactName) {
    const Press& p = GetParam();
    menuWith(p.button);
    click(p.button);
    EXPECT_EQ(sceneName(), p.scene);
    EXPECT_EQ(links.opened(), p.links);
    EXPECT_TRUE(missingReferences().empty());
}

// Default settings, like those the fixture installs for the run, so the expected store links equal
// the ones the script reads.
const Settings kLinks;

// The index in caseName keeps names apart that flatten to the same text: "Cafe-scene" and "Cafe
// scene" become `c4_Cafe_scene` and `c20_Cafe_scene`. The empty name becomes `c21_`.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuButtons,
    ::testing::Values(Press{"play", "Selection", {}}, Press{"rate", "Menu", {kLinks.appStoreLink}},
                      Press{"more", "Menu", {kLinks.developerStoreLink}},
                      Press{"Selection", "Selection", {}}, Press{"Cafe-scene", "Cafe-scene", {}},
                      Press{"Music-scene", "Music-scene", {}},
                      Press{"Park scene", "Park scene", {}}, Press{"Room-scene", "Room-scene", {}},
                      Press{"theater", "theater", {}}, Press{"Staue Scene", "Staue Scene", {}},
                      // Names are whole and case-sensitive.
                      Press{"Play", "Menu", {}}, Press{"play ", "Menu", {}},
                      Press{"Rate", "Menu", {}}, Press{"more ", "Menu", {}},
                      Press{"selection", "Menu", {}}, Press{"Theater", "Menu", {}},
                      Press{"Park Scene", "Menu", {}}, Press{"Park scene ", "Menu", {}},
                      Press{"Statue Scene", "Menu", {}}, Press{"cafe-scene", "Menu", {}},
                      Press{"Cafe scene", "Menu", {}}, Press{"", "Menu", {}}),
    [](const ::testing::TestParamInfo<Press>& c) { return caseName(c.index, c.param.button); });

// The place list leads back to the start menu by a button named after it, exactly.
TEST_F(Menu, TheListsMenuButtonLoadsTheStartMenu) {
    defineScene("Menu", [] {});
    for (const auto& [button_name, scene] :
         {std::pair{"Menu", "Menu"}, std::pair{"menu", "Selection"},
          std::pair{"Menu ", "Selection"}}) {
        const char* name = button_name;  // a lambda may not capture a structured binding
        // Defined anew each round, in place of the constructor's empty Selection, so that the list
        // has a script and the button under test.
        defineScene("Selection", [this, name] {
            GameObject& list = object("List");
            list.addComponent<game::MenuNavigation>();
            button(name, canvas(), {}, list, "OnBtnCLick");
        });
        load("Selection");
        frames(1);
        click(name);
        EXPECT_EQ(sceneName(), scene) << '"' << name << '"';
        EXPECT_TRUE(missingReferences().empty());
    }
}

// Calls the handler directly, since a click on a button would select that button and give the
// handler a name to act on.
TEST_F(Menu, WithNoButtonSelectedTheHandlerDoesNothing) {
    menuWith("play");
    events.down(0, {5, 5});  // a press on nothing leaves nothing selected
    events.up(0);
    frames(1);
    find("Menu").getComponent<game::MenuNavigation>().OnBtnCLick();
    frames(1);
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_TRUE(links.opened().empty());
    EXPECT_TRUE(missingReferences().empty());
}

TEST_F(Menu, EveryStartPutsTheScreenBackTo1280By720FullScreen) {
    const ResolutionRequest wanted{{1280, 720}, true};
    menuWith("play");
    EXPECT_EQ(screen.resolutionRequest(), wanted);
    EXPECT_TRUE(screen.fullScreenRequested());
    // Moves the request away from the wanted mode; otherwise the last check would pass on the
    // value left by the first menu.
    screen.setResolution(800, 600, false);
    // The constructor's Selection is empty and has no script whose start could set the screen
    // again.
    defineScene("Selection", [this] { object("Chooser").addComponent<game::MenuNavigation>(); });
    click("play");
    EXPECT_EQ(sceneName(), "Selection");
    frames(1);
    EXPECT_EQ(screen.resolutionRequest(), wanted);
}

TEST_F(Menu, AStorePageWithoutLinkServiceEndsTheClickQuietly) {
    menuWith("rate");
    // `services` refers to the run's own state, so the script sees the link service gone at the
    // next click.
    services.links = nullptr;
    click("rate");
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_EQ(missingReferences().size(), 1u);
}

}  // namespace
}  // namespace shelltest
