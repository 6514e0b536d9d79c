#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace VantorSDK {

// The largest answer the kit takes from a server; a larger one counts as a failed request.
inline constexpr std::size_t kMaxResponseBytes = std::size_t(32) << 20;

// The kit's small static helpers: its log line, integer parsing, the MD5 text digest, file
// creation, time stamps and the installed-package list. The list is kept per run; everything
// else holds no state.
class VantorUtils {
  public:
    // Writes "[VantorSDK]:" + log to the debug log; every kit line goes through it.
    static void Log(const std::string& log);
    // The text as a decimal integer, or defVal when it is not one.
    static int ParserInt(const std::string& text, int defVal);
    // MD5 of the text's bytes as 32 lower-case hex digits (empty when MD5 is unavailable).
    static std::string Md5Sum(const std::string& strToEncrypt);
    // Whether the text is what Md5Sum gives: exactly 32 lower-case hex digits.
    static bool IsMd5Sum(const std::string& text);
    // Writes the bytes to the file, making its folder, replacing any file there. The bytes go to
    // a temporary file beside it that is renamed when complete, so the path never holds a part of
    // them; false (logged) when the file cannot be written.
    static bool CreateFile(const std::string& filePath, const std::string& content);
    // Whole seconds from 1970-01-01 00:00 to now, now in UTC or in local wall-clock time.
    static std::int64_t GetTimeStamp(bool isUtc);
    // Refreshes and returns the installed-package list: the activity's on Android, else empty.
    static const std::vector<std::string>& GetAllPackages();
    // Whether the list of the last GetAllPackages holds the name exactly.
    static bool IsPackageInstalled(const std::string& packageName);
    static const std::vector<std::string>& allInstalledPackages();
};

}  // namespace VantorSDK
