/*
 * Builds a scene of three answer rows and a board, then taps the rows to see when the board
 * cheers. Tapping a row's visible mark moves it from blank to tick, cross, nought and back to
 * blank. The board is given the three blank marks and the payoff, and the tests expect a cheer at
 * the tap that fills the last blank row, with no repeat until a row has been blank again. Each tap
 * waits for its cheer to end, so the answers of successive taps stay apart.
 */
#include "game/activities/answer_board.h"

#include <gtest/gtest.h>

#include <string>

#include "drag_room.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"

namespace activitytest {
namespace {

// A board of three answer marks side by side, each with its script and tap sound, and the
// board's cheer: a shower of stars with a sound of its own.
class Board : public DragRoom {
protected:
    Board() {
        json objects = json::array();
        for (int r = 1; r <= 3; ++r) {
            const std::string row = "Row " + std::to_string(r);
            // The row's script gets its four looks by reference and a link to the board they
            // share.
            json holder = thing(row, {},
                                {{{"type", "Particles"},
                                  {"particle", "#Stars"},
                                  {"sound", "#" + row + " tap"},
                                  {"empty", "#" + row + " empty"},
                                  {"tick", "#" + row + " tick"},
                                  {"cross", "#" + row + " cross"},
                                  {"zero", "#" + row + " zero"},
                                  {"board", "#Board"}}});
            holder["children"] = json::array();
            for (const char* look : {"empty", "tick", "cross", "zero"}) {
                // The four looks of a row lie on the same spot, and the rows at x -100, 100 and
                // 300, so marks 80 wide do not overlap between rows.
                json b = thing(row + " " + look, {-300.0f + 200 * r, 0},
                               {{{"type", "Image"}, {"width", 80}, {"height", 80}},
                                {{"type", "Button"},
                                 {"onClick", {{{"target", "#" + row}, {"call", "OnBtnCLick"}}}}}});
                // The long name differs from row to row and is what the # references use; the
                // short one lets a path such as "Canvas/Row 2/empty" find the mark.
                b["name"] = look;
                b["active"] = std::string(look) == "empty";
                holder["children"].push_back(b);
            }
            objects.push_back(holder);
            objects.push_back(
                thing(row + " tap", {}, {{{"type", "AudioSource"}, {"clip", "pop"}}}));
        }
        objects.push_back(thing("Board", {},
                                {{{"type", "AnswerBoard"},
                                  {"blanks", {"#Row 1 empty", "#Row 2 empty", "#Row 3 empty"}},
                                  {"payoff", "#Cheer"}}}));
        objects.push_back(thing(
            "Cheer", {}, {{{"type", "Payoff"}, {"particles", "#Stars"}, {"sound", "#Chime"}}}));
        // Neither starting by itself nor looping, the stars emit only after the payoff plays them
        // and stop after 0.3 seconds, well within the wait in tapCheers.
        objects.push_back(thing("Stars", {0, 300},
                                {{{"type", "ParticleSystem"},
                                  {"playOnAwake", false},
                                  {"loop", false},
                                  {"duration", 0.3}}}));
        objects.push_back(thing("Chime", {}, {{{"type", "AudioSource"}, {"clip", "chime"}}}));
        load(objects);
    }

    // Either half of the cheer is enough, so false means stars and chime are both quiet. The rows'
    // tap sounds are separate sources and do not count.
    bool cheered() {
        return object("Stars").getComponent<ParticleSystem>().isEmitting() ||
               object("Chime").getComponent<AudioSource>().isPlaying();
    }
    // Taps the mark row r shows and says whether the board cheered at that tap; then waits
    // the cheer out.
    bool tapCheers(int r) {
        const std::string row = "Canvas/Row " + std::to_string(r) + "/";
        for (const char* look : {"empty", "tick", "cross", "zero"})
            if (shown(row + look)) {
                press(screenOf(at(row + look).position()));
                release();
                // The tap makes the next look visible; without the break the loop would find that
                // one too and tap on.
                break;
            }
        // Read before the wait, which would let the cheer end, and the wait in turn keeps this
        // cheer from being taken for an answer to the next tap.
        const bool answer = cheered();
        seconds(2);
        return answer;
    }
    void tapRow(int r, int times = 1) {
        for (int i = 0; i < times; ++i) tapCheers(r);
    }
};

// Row 1 goes to cross and row 2 to nought while row 3 is still blank; the first tap on row 3 fills
// the board. Further taps that swap one answer for another stay quiet.
TEST_F(Board, CheersOnceWhenEveryRowHoldsAnyAnswer) {
    tapRow(1, 2);  // a cross counts as much as a tick
    EXPECT_FALSE(tapCheers(2));
    tapRow(2, 2);  // a nought too
    EXPECT_TRUE(tapCheers(3));
    EXPECT_FALSE(tapCheers(1)) << "cross to nought: the board stays full";
    EXPECT_FALSE(tapCheers(3)) << "tick to cross";
    EXPECT_FALSE(cheered());
}

TEST_F(Board, ARowBackToItsQuestionLetsTheStarsComeAgain) {
    tapRow(1);
    tapRow(2);
    EXPECT_TRUE(tapCheers(3));
    // Two taps take row 2 from tick through cross to nought; the next one empties it, and the one
    // after fills the board a second time.
    tapRow(2, 2);
    EXPECT_FALSE(tapCheers(2)) << "nought to blank: the board is no longer full";
    EXPECT_TRUE(shown("Canvas/Row 2/empty"));
    EXPECT_TRUE(tapCheers(2));
    EXPECT_TRUE(missingReferences().empty());
}

}  // namespace
}  // namespace activitytest
