#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text read from a file or a record, cut for a log line: a huge value must not flood the log.
// At most maxBytes of it, never splitting a UTF-8 character, and when cut followed by "..." and
// the whole length.
inline std::string Excerpt(std::string_view text, std::size_t maxBytes = 120) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
