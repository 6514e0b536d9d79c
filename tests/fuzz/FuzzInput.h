#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the fuzz targets share: the input bytes as text, split into the parts a target feeds to
// its reader, a silent log (a reader's complaints about bad input are expected, and slow), and
// checks of what a reader promises beyond not crashing.
namespace fuzz {

std::string Text(const std::uint8_t* data, std::size_t size);
// The text cut at every separator: n separators give n + 1 parts.
std::vector<std::string> Split(const std::string& text, char separator);
// Drops every log line from now on.
void QuietLog();
// Aborts, naming the broken expectation, unless it holds: the fuzzer keeps the input.
void Expect(bool holds, const char* expectation);

}  // namespace fuzz
