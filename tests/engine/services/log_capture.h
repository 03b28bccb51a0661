#pragma once
// Collects the engine log for the lifetime of a test.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

class LogCapture {
public:
    LogCapture() { Log::add(sink_); }
    ~LogCapture() { Log::remove(sink_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines at exactly `level`.
    std::vector<std::string> at(LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& line : sink_->lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }
    bool contains(const std::string& text) const { return sink_->contains(text); }

private:
    std::shared_ptr<MemorySink> sink_ = std::make_shared<MemorySink>();
};

}  // namespace engine::testing
