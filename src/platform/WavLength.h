/*
 * Walks the file's chunks in order, remembers the byte rate from "fmt " and divides the size of
 * "data" by it, without reading the samples.
 */
#pragma once
#include <cstring>
#include <fstream>
#include <string>

namespace platform {

// Length in seconds of a PCM WAV file, from its "fmt " and "data" chunks; 0 when unknown.
inline float ReadWavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char riff[12];
    if (!in.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return 0;
    auto le32 = [](const char* p) {
        // Through unsigned char, a byte such as 0x80 is not sign-extended over the higher bytes.
        auto b = [p](int i) { return unsigned(static_cast<unsigned char>(p[i])); };
        return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    };
    unsigned byteRate = 0;
    char chunk[8];
    while (in.read(chunk, sizeof chunk)) {
        unsigned size = le32(chunk + 4);
        // 176400 bytes at 88200 per second give 2 seconds. A "data" chunk before "fmt " gives 0.
        if (std::memcmp(chunk, "data", 4) == 0) return byteRate ? float(size) / float(byteRate) : 0;
        // Chunks are padded to an even length: a size of 5 skips 6.
        unsigned skip = size + (size & 1);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char format[16];
            if (size < sizeof format || !in.read(format, sizeof format)) return 0;
            byteRate = le32(format + 8);
            skip -= sizeof format;
        }
        in.seekg(skip, std::ios::cur);
    }
    return 0;
}

}  // namespace platform
