/*
 * Checks how an AudioSource starts, restarts and stops clips on the headless audio device. The
 * fixture writes a short WAV file under the assets and creates one source; the tests then compare
 * the source's own state with the plays that the device has recorded. Loading is checked as well:
 * a clip is cached by its path, and so is a failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"

using engine_services_test::ServiceTest;

namespace {

// A PCM WAV header announcing one second of sound (the headless device reads only the length).
std::string OneSecondWav() {
    // Lowest byte first, as WAV needs: 8000 is 0x1f40 and becomes 40 1f 00 00.
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
    };
    const std::uint32_t byteRate = 8000, dataSize = 8000;
    // 8000 bytes at 8000 bytes a second make the one second. The RIFF size is 36 more than the
    // data, for the header fields after it. The strings holding zero bytes need their length
    // given, or they would end at the first zero.
    return "RIFF" + le32(36 + dataSize) + "WAVEfmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) +
           le32(8000) + le32(byteRate) + std::string("\x01\x00\x08\x00", 4) + "data" + le32(dataSize);
}

struct AudioTest : ::testing::Test, ServiceTest {
    AudioTest() {
        engine_services_test::WriteFile(assets() / "StreamingAssets/Sounds/tap.wav", OneSecondWav());
        tap = (assets() / "StreamingAssets/Sounds/tap.wav").string();
        source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    }
    const std::vector<platform::PlayRecord>& played() { return platform.headlessAudio().played(); }

    std::string tap;
    engine::AudioSource* source;
};

TEST_F(AudioTest, PlayRunsTheClipUntilItsEnd) {
    source->clip = engine::LoadAudioClip(tap);
    ASSERT_TRUE(source->clip);
    source->Play();
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].path, tap);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(RunUntil([&] { return !source->isPlaying(); }, 90));
    EXPECT_GE(platform.Seconds(), 1.0);
}

TEST_F(AudioTest, PlayAgainRestartsOnANewVoice) {
    source->clip = engine::LoadAudioClip(tap);
    source->Play();
    source->Play();
    EXPECT_EQ(played().size(), 2u);
    // The second Play has to end voice 0, or both would sound at once.
    EXPECT_FALSE(platform.headlessAudio().IsPlaying(0));
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsLeaveTheSourceVoiceAlone) {
    source->PlayOneShot(engine::LoadAudioClip(tap), 0.5f);
    EXPECT_EQ(played().size(), 1u);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // no clip: nothing plays
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(AudioTest, ClipsAreCachedAndUnreadableOnesLoggedOnce) {
    EXPECT_EQ(engine::LoadAudioClip(tap), engine::LoadAudioClip(tap));
    const std::string missing = (assets() / "none.wav").string();
    EXPECT_FALSE(engine::LoadAudioClip(missing));
    EXPECT_FALSE(engine::LoadAudioClip(missing));
    // Two failed loads leave one line.
    EXPECT_EQ(LogCount(missing), 1);
}

}  // namespace
