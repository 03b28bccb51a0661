/*
 * Sends each log line to the registered sinks in the order they were added, holding one mutex for
 * the whole round. A sink's write must therefore not log through Log again, since std::mutex is
 * not recursive. The memory sink has its own mutex and can keep its lines in a ring, which readers
 * copy out oldest first.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::mutex Log::mutex_;
std::vector<std::shared_ptr<LogSink>> Log::sinks_;

// The names must stay string literals: the sinks print data() with %s, which needs the terminating
// zero.
std::string_view levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::add(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(std::move(sink));
}

void Log::remove(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(mutex_);
    std::erase(sinks_, sink);
}

void Log::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    for (auto& sink : sinks_) sink->write(level, line);
}

void StderrSink::write(LogLevel level, std::string_view line) {
    if (level < minimum_) return;
    if (level == LogLevel::Info)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    else
        std::fprintf(stderr, "%s: %.*s\n", levelName(level).data(), static_cast<int>(line.size()),
                     line.data());
}

FileSink::FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}

void FileSink::write(LogLevel level, std::string_view line) {
    if (!file_) return;
    std::fprintf(file_, "[%s] %.*s\n", levelName(level).data(), static_cast<int>(line.size()),
                 line.data());
    // Flushed per line, so what was logged has left the process even if it dies before the file is
    // closed.
    std::fflush(file_);
}

void MemorySink::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    ++written_;
    if (capacity_ == 0 || lines_.size() < capacity_) {
        lines_.push_back({level, std::string(line)});
        return;
    }
    // The ring is full, so the oldest line is overwritten in place. With capacity 3 holding a, b,
    // c, a fourth line d replaces a, oldest_ becomes 1 and readers see b, c, d.
    Line& reused = lines_[oldest_];
    reused.level = level;
    reused.text.assign(line);
    oldest_ = (oldest_ + 1) % lines_.size();
}

template <class F>
void MemorySink::forEach(F&& f) const {
    // Takes no lock itself; callers hold mutex_.
    for (std::size_t i = 0; i < lines_.size(); ++i) f(lines_[(oldest_ + i) % lines_.size()]);
}

std::vector<MemorySink::Line> MemorySink::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<Line> out;
    out.reserve(lines_.size());
    forEach([&](const Line& l) { out.push_back(l); });
    return out;
}

std::vector<std::string> MemorySink::texts(LogLevel minimum) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    forEach([&](const Line& l) {
        if (l.level >= minimum) out.push_back(l.text);
    });
    return out;
}

bool MemorySink::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}

// written_ is kept, so marks from since() still fit after a clear.
void MemorySink::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    oldest_ = 0;
}

std::uint64_t MemorySink::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

std::vector<MemorySink::Line> MemorySink::since(std::uint64_t& mark) const {
    std::lock_guard lock(mutex_);
    const std::uint64_t kept = lines_.size();
    // With 15 written, 8 kept and mark 10, skip is 3 and the 5 newest are returned; with mark 2 it
    // is 0, and lines already overwritten are not reported.
    const std::uint64_t skip = mark + kept > written_ ? mark + kept - written_ : 0;
    std::vector<Line> out;
    std::uint64_t i = 0;
    forEach([&](const Line& l) {
        if (i++ >= skip) out.push_back(l);
    });
    mark = written_;
    return out;
}

}  // namespace engine
