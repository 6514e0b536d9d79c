#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace soundgen {

// A complete WAV file: 44-byte RIFF header, then 16-bit little-endian mono PCM at kSampleRate.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples);

// Writes EncodeWav(samples) to `path`; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples);

}  // namespace soundgen
