#pragma once
// Tools that ride on the command line beside the game (the content check, the monkey, the
// benchmarks, the survey): each one names the option that starts it and the options only
// it reads. The executable registers the tools it links before it runs the command line,
// so the engine's front knows none of them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ToolRequest {
    std::string contentRoot;
    std::string scene;  // --scene, or empty
    int frames = -1;    // --frames, or -1
    // The values of the tools' own options as given, the last of each ("--monkey" -> "7").
    std::map<std::string, std::string, std::less<>> values;

    // The value given for `option`, or nullptr.
    const std::string* value(std::string_view option) const;
};

// An option with a value that only its tool reads, checked as the command line is read.
struct ToolOption {
    std::string name;  // "--events"
    // What is wrong with a value ("--events: expected ..."), or empty.
    std::string (*problem)(const std::string& value) = nullptr;
};

// One tool runs, the first whose option the command line gives, in place of the game.
struct Tool {
    std::string option;  // "--survey"; with a value when `options` names it too
    std::vector<ToolOption> options;
    std::string (*usage)() = nullptr;  // its line of the usage text
    // What is wrong with the request once the command line has been read, or empty; a
    // problem is told with the usage, exit 2.
    std::string (*problem)(const ToolRequest&) = nullptr;
    int (*run)(const ToolRequest&) = nullptr;
};

// A tool registered again under the same option replaces the first.
void registerTool(Tool tool);
const Tool* findTool(std::string_view option);
// A tool's own option with a value named `option`, or nullptr.
const ToolOption* findToolOption(std::string_view option);
const std::vector<Tool>& registeredTools();

}  // namespace engine
