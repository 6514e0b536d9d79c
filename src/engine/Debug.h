#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/RotatingFile.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// The one log of the program: lines go to standard error and, once a file is set, to the log file,
// which starts over past a size, keeping two older files (see RotatingFile).
class Debug {
  public:
    static void Log(std::string_view message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }
    static void LogVerbose(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped.
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();
    // An empty path closes the file.
    static void SetLogFile(const std::string& path, std::uintmax_t maxBytes = RotatingFile::kDefaultLimit);
    static void SetStderr(bool enabled);

    // Observers see every line that passes the filter (tests read the log through one).
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace engine
