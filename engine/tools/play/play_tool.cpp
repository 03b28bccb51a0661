/*
 * Plugs play scripts into headless runs. Registration hands over a reader, which parses a whole
 * file into a script object, and that object later plays its commands through a PlayRunner. A
 * parse error comes back as text with a null script, before any command has run.
 */
#include "engine/tools/play/play_tool.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/app/engine_parts.h"
#include "engine/app/headless.h"
#include "engine/tools/play/play_runner.h"
#include "engine/tools/play/play_script.h"

namespace engine {

namespace {

class Script : public HeadlessScript {
public:
    explicit Script(std::vector<PlayCommand> commands) : commands_(std::move(commands)) {}
    std::size_t commands() const override { return commands_.size(); }
    int play(GameHost& host, const EngineParts& parts, const std::string& shotsDir,
             std::string& message) override {
        // Each call makes a new runner and only reads the commands, so the script object carries
        // nothing over between runs.
        PlayOutcome outcome = PlayRunner(host, parts.hooks, shotsDir).run(commands_);
        message = std::move(outcome.message);
        return outcome.exitCode;
    }

private:
    std::vector<PlayCommand> commands_;
};

std::unique_ptr<HeadlessScript> read(const std::string& file, std::string& problem) {
    PlayScriptResult parsed = loadPlayScript(file);
    if (auto* error = std::get_if<PlayScriptError>(&parsed)) {
        problem = formatError(*error);
        return nullptr;
    }
    return std::make_unique<Script>(std::get<std::vector<PlayCommand>>(std::move(parsed)));
}

}  // namespace

void registerPlayTool() {
    setScriptReader(read);
}

}  // namespace engine
