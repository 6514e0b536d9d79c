/*
 * Filters log lines and passes them to standard error, a rotating file and registered sinks. The
 * settings and sinks live in one LogState behind one mutex. Write does its own output under that
 * mutex, then calls the sinks after releasing it.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    LogLevel filter = LogLevel::Debug;
    bool toStderr = true;
    RotatingFile file;
    std::map<int, Debug::Sink> sinks;
    int nextSink = 1;
};

// Built on first use, so logging works even during the construction of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::None:
            break;
    }
    return "";
}
}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // None is the highest level, so as a filter it drops every line, and as a line's own level
        // it is refused here.
        if (level < s.filter || level == LogLevel::None) return;
        // The length is passed along because a string_view need not end in a zero byte.
        if (s.toStderr)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
        if (s.file.isOpen())
            s.file.Write("[" + std::string(LevelName(level)) + "] " + std::string(message) + "\n");
        if (s.sinks.empty()) return;
        // Sinks run from a copy, outside the lock, so a sink may itself log or add and remove
        // sinks without a deadlock.
        sinks = s.sinks;
    }
    std::string text(message);
    for (auto& [id, sink] : sinks) sink(level, text);
}

void Debug::SetFilter(LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().filter = minimum;
}

LogLevel Debug::Filter() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

void Debug::SetLogFile(const std::string& path, std::uintmax_t maxBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.SetLimit(maxBytes);
    if (path.empty())
        s.file.Close();
    else
        s.file.Open(path);
}

void Debug::SetStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not reused after removal, so an old id cannot remove a newer sink.
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

}  // namespace engine
