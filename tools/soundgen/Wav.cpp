/*
 * Builds the whole WAV image in memory, header first and samples after, then writes it to disk in
 * one call. The header fields must be appended in exactly this order, since ByteWriter only adds
 * to the end and the format fixes each offset.
 */
#include "Wav.h"

#include <fstream>
#include <string_view>

#include "Buffer.h"

namespace soundgen {
namespace {

constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint32_t kFmtChunkSize = 16;

class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void Tag(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }
    void U16(std::uint16_t v) { Le(v, 2); }
    void U32(std::uint32_t v) { Le(v, 4); }

  private:
    // Emits the lowest byte first whatever the host's byte order: 44100, or 0xAC44, becomes 44 AC
    // 00 00 as a U32.
    void Le(std::uint32_t v, int count) {
        for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t>& bytes_;
};

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples) {
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBlockAlign);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    ByteWriter out(bytes);
    out.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field, so it is the 44-byte header less 8,
    // plus the data.
    out.U32(36 + dataSize);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(kFmtChunkSize);
    out.U16(kPcmFormat);
    out.U16(kChannels);
    out.U32(kSampleRate);
    out.U32(kSampleRate * kBlockAlign);
    out.U16(kBlockAlign);
    out.U16(kBitsPerSample);
    out.Tag("data");
    out.U32(dataSize);
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE FF.
    for (std::int16_t sample : samples) out.U16(static_cast<std::uint16_t>(sample));
    return bytes;
}

bool WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples) {
    const std::vector<std::uint8_t> bytes = EncodeWav(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state that write does not clear, so it needs no
    // check of its own.
    return static_cast<bool>(file);
}

}  // namespace soundgen
