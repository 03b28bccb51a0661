/*
 * Runs clipNameProblem() over a table of good and bad names and checks that isKnownClip() agrees
 * with it each time. An empty message means the name can be played.
 */
#include "engine/audio/clip_names.h"

#include <gtest/gtest.h>

#include <string>

#include "sound_folder.h"

namespace audiotest {
namespace {

using namespace engine;

TEST(ClipNames, KnowsWhatTheLibraryCanPlayWithoutMakingIt) {
    const SoundFolder folder;
    struct Case {
        std::string name;
        const char* problem;  // a part of the message; empty when the name is fine
    };
    // File names are judged by where they lead: going up and back into "sounds" is fine, leaving
    // the folder is not. An absolute path is refused even though it names an existing file inside
    // the folder, and a directory counts as a file that does not exist.
    const Case cases[] = {
        {"C4", ""},
        {"F#3", ""},
        {"Bb5", ""},
        {"drum", ""},
        {"click", ""},
        {"tune", ""},
        {kShort, ""},
        {"file:sounds/../sounds/long.wav", ""},
        {"H4", "valid names"},
        {"C9", "valid names"},
        {"drumm", "unknown sound 'drumm'"},
        {"", "valid names"},
        {"file:sounds/none.wav", "'sounds/none.wav' does not exist"},
        {"file:sounds", "does not exist"},
        {"file:../long.wav", "inside the content folder"},
        {"file:" + (folder.root / "sounds" / "long.wav").string(), "inside the content folder"},
        {"file:", "inside the content folder"},
    };
    for (const Case& c : cases) {
        const std::string problem = clipNameProblem(c.name, folder.root);
        EXPECT_EQ(isKnownClip(c.name, folder.root), problem.empty()) << c.name;
        // Good names need a branch of their own, since searching for an empty text succeeds in any
        // message.
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "") << c.name;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        }
    }
}

}  // namespace
}  // namespace audiotest
