/*
 * Turns raw fuzzer bytes into text and parts, silences the engine's log, and makes a broken
 * expectation an abort, which libFuzzer reports as a crash.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Debug.h"

namespace fuzz {

std::string Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    // What follows the last separator, even if empty: "a,b," gives "a", "b" and "", and an empty
    // text gives one empty part.
    parts.push_back(text.substr(start));
    return parts;
}

void QuietLog() {
    engine::Debug::SetFilter(engine::LogLevel::None);
    engine::Debug::SetStderr(false);
}

void Expect(bool holds, const char* expectation) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: expected %s\n", expectation);
    std::abort();
}

}  // namespace fuzz
