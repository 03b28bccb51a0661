/*
 * Holds the program's one list of command-line tools and finds tools and their options in it by
 * name. Look-ups return pointers into the list, which a later registerTool may move, so
 * registration has to be finished first.
 */
#include "engine/app/tool_command.h"

namespace engine {

namespace {
std::vector<Tool>& tools() {
    // process-wide: the tools the program links, registered before the command line runs
    static std::vector<Tool> registered;
    return registered;
}
}  // namespace

const std::string* ToolRequest::value(std::string_view option) const {
    // std::less<> in the map's type lets find take the string_view without building a string.
    const auto it = values.find(option);
    return it == values.end() ? nullptr : &it->second;
}

void registerTool(Tool tool) {
    for (Tool& t : tools())
        if (t.option == tool.option) {
            // The replacement keeps the old tool's place in the order.
            t = std::move(tool);
            return;
        }
    tools().push_back(std::move(tool));
}

const Tool* findTool(std::string_view option) {
    for (const Tool& t : tools())
        if (t.option == option) return &t;
    return nullptr;
}

const ToolOption* findToolOption(std::string_view option) {
    for (const Tool& t : tools())
        for (const ToolOption& o : t.options)
            if (o.name == option) return &o;
    return nullptr;
}

const std::vector<Tool>& registeredTools() {
    return tools();
}

}  // namespace engine
