#pragma once
// Tools that ride on the command line beside the game (the survey): each one names the
// option that starts it. The executable registers the tools it links before it runs the
// command line, so the engine's front knows none of them.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ToolRequest {
    std::string contentRoot;
    std::string scene;  // --scene, or empty
};

struct Tool {
    std::string option;  // "--survey"
    std::string usage;   // its line of the usage text
    int (*run)(const ToolRequest&) = nullptr;
};

void registerTool(Tool tool);
const Tool* findTool(std::string_view option);
const std::vector<Tool>& registeredTools();

}  // namespace engine
