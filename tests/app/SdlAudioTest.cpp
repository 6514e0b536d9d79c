// The SDL audio device; on a machine without a sound card this is its silent stand-in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/sdl/SdlAudio.h"

namespace {

namespace fs = std::filesystem;

// A silent 16-bit mono WAV with a LIST chunk before its data.
void WriteWav(const fs::path& path, int sampleRate, float seconds) {
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian, so the bytes are written lowest first, whatever the machine's
    // own order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(char(v & 0xFF));
        out.put(char(v >> 8));
    };
    // Two bytes per sample: 22050 Hz for 2 seconds gives 44100 samples and 88200 bytes.
    const std::uint32_t dataBytes = std::uint32_t(float(sampleRate) * seconds) * 2;
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: the WAVE tag, the three chunk headers and their
    // contents, here 48 + 88200 = 88248.
    u32(4 + 8 + 16 + 8 + 4 + 8 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM; the next 1 is the channel count.
    u16(1);
    u16(1);
    u32(std::uint32_t(sampleRate));
    // Bytes per second, then bytes per sample frame and bits per sample; the three must agree with
    // 16-bit mono.
    u32(std::uint32_t(sampleRate) * 2);
    u16(2);
    u16(16);
    // This chunk moves the samples away from their usual offset, so a reader must walk the chunks
    // to find them.
    out.write("LIST", 4);
    u32(4);
    out.write("INFO", 4);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        wav_ = fs::path(::testing::TempDir()) / ("audio_" + std::to_string(getpid()) + ".wav");
        WriteWav(wav_, 22050, 2);
    }
    void TearDown() override { fs::remove(wav_); }

    fs::path wav_;
    platform::SdlAudio audio_;
};

TEST_F(SdlAudioTest, LoadsTheClipWithItsLength) {
    engine::AudioClipPtr clip = audio_.LoadClip(wav_.string());
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length, 2.0f, 0.01f);
    EXPECT_EQ(audio_.LoadClip((wav_.parent_path() / "missing.wav").string()), nullptr);
}

// A voice number must name one playback, not the channel it ran on. Otherwise an old number would
// report, or stop, a sound started later.
TEST_F(SdlAudioTest, AStoppedVoiceStaysStoppedWhenItsChannelIsReused) {
    engine::AudioClipPtr clip = audio_.LoadClip(wav_.string());
    ASSERT_NE(clip, nullptr);
    int first = audio_.Play(*clip, 1);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(audio_.IsPlaying(first));
    audio_.Stop(first);
    EXPECT_FALSE(audio_.IsPlaying(first));

    int second = audio_.Play(*clip, 0.5f);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(audio_.IsPlaying(second));
    EXPECT_FALSE(audio_.IsPlaying(first));
    // Stopping the old voice again must leave the new one playing.
    audio_.Stop(first);
    EXPECT_TRUE(audio_.IsPlaying(second));
    EXPECT_FALSE(audio_.IsPlaying(-1));
}

}  // namespace
