// Play scripts: every command the parser takes, written back, parses to the same command.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/tools/play/play_script.h"

namespace {

// NaN == NaN is false, so without the second test a NaN that came back unchanged would count as a
// difference.
bool sameNumbers(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}

// The line and text of a command are left out: they record how it stood in its script, and the
// written form may be spelled differently.
bool sameCommand(const engine::PlayCommand& a, const engine::PlayCommand& b) {
    return a.kind == b.kind && a.names == b.names && sameNumbers(a.numbers, b.numbers) &&
           a.flag == b.flag && a.pointer == b.pointer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed =
        engine::parsePlayScript(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto* commands = std::get_if<std::vector<engine::PlayCommand>>(&parsed);
    // A script the parser refuses is no failure; there is nothing to write back.
    if (!commands) return 0;
    for (const engine::PlayCommand& command : *commands) {
        const std::string written = engine::describe(command);
        const auto again = engine::parsePlayScript(written);
        const auto* back = std::get_if<std::vector<engine::PlayCommand>>(&again);
        // Exactly one command must come back: a written form that parses as two fails even when
        // the first one matches.
        if (back && back->size() == 1 && sameCommand(back->front(), command)) continue;
        std::fprintf(stderr, "line %d: %s\nwritten back as: %s\n%s\n", command.line,
                     command.text.c_str(), written.c_str(),
                     back ? "parses to another command"
                          : engine::formatError(std::get<engine::PlayScriptError>(again)).c_str());
        // The abort makes the fuzzer record this input as a crash; a plain return would pass
        // unnoticed.
        std::abort();
    }
    return 0;
}
