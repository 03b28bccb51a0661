#pragma once
// Play scripts: text files that drive a headless session with simulated time and
// input and check expectations. This is only the language: text in, commands out.
// Running them against the engine is the runner's job.

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PlayKind {
    Scene,           // scene "Scene4"
    Wait,            // wait 5.5
    WaitFrames,      // wait frames 3
    Click,           // click "next1" [pointer N]
    DragTo,          // drag "girl3" to "lift ch" [pointer N]
    DragBy,          // drag "girl3" by 120 -40 [pointer N]
    Press,           // press 640 360 [pointer N]
    Move,            // move 700 380 [pointer N]
    Release,         // release [pointer N]
    Network,         // network on|off
    Background,      // background
    Foreground,      // foreground
    AdClose,         // ad close
    AdReward,        // ad reward
    AdFill,          // ad fill on|off
    ExpectScene,     // expect scene "Scene5"
    ExpectActive,    // expect active "item" true|false
    ExpectParent,    // expect parent "girl3" "lift ch"
    ExpectPosition,  // expect position "girl3" 0 43 0
    ExpectScale,     // expect scale "girl3" 0.8  (or three numbers)
    ExpectRotation,  // expect rotation "UpAndDown" -20
    ExpectLog,       // expect log "text"
    ExpectNotLog,    // expect not log "text"
    ExpectPlaying,   // expect playing "CLICK" true|false
    ExpectEnabled,   // expect enabled "girl3" "Character" false
    ExpectOpacity,   // expect opacity "stain1" 0  (of its first drawing, to 0.01)
    Shot,            // shot "arrival"
};

// One command; every member has a default so designated initializers may skip any.
// Which fields a kind fills, in the order they are written:
//   names:   the scene, object, target, parent, component, log text or shot name
//            (an object by name, by path from a root, or by a path from the first
//            object of its first name, such as "Boy3/face/grin")
//   numbers: seconds; frames (whole); dx dy; x y; x y z; scale x y z (one number
//            written is repeated to three); degrees
//   flag:    on/true for network, ad fill, expect active, playing and enabled
//   pointer: click, drag, press, move and release (0 = mouse or first finger)
struct PlayCommand {
    PlayKind kind = PlayKind::Wait;
    std::vector<std::string> names{};
    std::vector<double> numbers{};
    bool flag = false;
    int pointer = 0;
    int line = 0;        // 1-based line in the script
    std::string text{};  // the line as written, without surrounding blanks

    bool operator==(const PlayCommand&) const = default;
};

struct PlayScriptError {
    int line = 0;  // 0 when the error is not about one line (an unreadable file)
    std::string message;
};

using PlayScriptResult = std::variant<std::vector<PlayCommand>, PlayScriptError>;

// Parses a whole script; the first error stops parsing.
PlayScriptResult parsePlayScript(std::string_view text);
PlayScriptResult loadPlayScript(const std::filesystem::path& path);

// "line 7: expect position: expected 3 numbers after the name, found 2".
std::string formatError(const PlayScriptError& error);

// Renders a command back in the language, e.g. `expect parent "girl3" "lift ch"`.
std::string describe(const PlayCommand& command);

}  // namespace engine
