#pragma once
// Collects the engine log for the lifetime of a test; `log->` reaches the lines kept.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace testkit {

using namespace engine;

// The lines that say a script met a reference left empty.
inline std::vector<std::string> missingReferences(const MemorySink& sink) {
    std::vector<std::string> out;
    for (const std::string& line : sink.texts(LogLevel::Debug))
        if (line.starts_with("missing reference:")) out.push_back(line);
    return out;
}

class LogCapture {
public:
    LogCapture() { Log::add(sink_); }
    ~LogCapture() { Log::remove(sink_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    MemorySink* operator->() const { return sink_.get(); }
    const MemorySink& sink() const { return *sink_; }

    // Lines at exactly `level`.
    std::vector<std::string> at(LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& line : sink_->lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }
    int count(LogLevel level) const { return static_cast<int>(at(level).size()); }
    // Whether a line is exactly `text`; mentions: whether any line holds `part`.
    bool contains(const std::string& text) const { return sink_->contains(text); }
    bool mentions(std::string_view part) const {
        for (const std::string& line : sink_->texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> missingReferences() const {
        return testkit::missingReferences(*sink_);
    }

private:
    std::shared_ptr<MemorySink> sink_ = std::make_shared<MemorySink>();
};

}  // namespace testkit
