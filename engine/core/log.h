#pragma once
// The engine's text log: plain lines, fanned out to sinks (standard error, a log
// file, a test's memory). Scripts write the game's own log lines through logInfo.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view levelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};

// Process-wide log. Sinks are added and removed by their owner; writing is
// safe from any thread (the ad network's reports log from its own thread).
class Log {
public:
    static void add(std::shared_ptr<LogSink> sink);
    static void remove(const std::shared_ptr<LogSink>& sink);
    static void write(LogLevel level, std::string_view line);

private:
    static std::mutex mutex_;  // process-wide: guards the sinks
    // process-wide: the log's sinks, each added and removed by its owner
    static std::vector<std::shared_ptr<LogSink>> sinks_;
};

inline void logDebug(std::string_view line) {
    Log::write(LogLevel::Debug, line);
}
inline void logInfo(std::string_view line) {
    Log::write(LogLevel::Info, line);
}
inline void logWarning(std::string_view line) {
    Log::write(LogLevel::Warning, line);
}
inline void logError(std::string_view line) {
    Log::write(LogLevel::Error, line);
}

// Writes lines at or above a level to standard error.
class StderrSink : public LogSink {
public:
    explicit StderrSink(LogLevel minimum) : minimum_(minimum) {}
    void write(LogLevel level, std::string_view line) override;

private:
    LogLevel minimum_;
};

// Appends every line to a file, flushed per line so a crash keeps the tail.
class FileSink : public LogSink {
public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    void write(LogLevel level, std::string_view line) override;
    bool ok() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
};

// Keeps lines in memory for the tests to read. With a capacity it keeps only the latest
// lines, reusing their storage, so a long run's log costs no more than its tail.
class MemorySink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit MemorySink(std::size_t capacity = 0) : capacity_(capacity) {}
    void write(LogLevel level, std::string_view line) override;
    // The lines kept, oldest first.
    std::vector<Line> lines() const;
    std::vector<std::string> texts(LogLevel minimum = LogLevel::Debug) const;
    bool contains(std::string_view text) const;
    void clear();
    // Every line written so far, kept or not: a mark for since().
    std::uint64_t written() const;
    // The kept lines written after the first `mark` lines; moves the mark past them.
    std::vector<Line> since(std::uint64_t& mark) const;

private:
    template <class F>
    void forEach(F&& f) const;

    mutable std::mutex mutex_;
    std::size_t capacity_;  // 0: every line
    std::vector<Line> lines_;
    std::size_t oldest_ = 0;  // where the ring starts once it is full
    std::uint64_t written_ = 0;
};

}  // namespace engine
