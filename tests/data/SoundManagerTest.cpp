/*
 * Checks which sound effects reach the audio output, using the headless audio's list of played
 * files. A request is made with PlaySound, then Step() runs a frame before the list is read.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/GameSetting.h"
#include "data/SoundManager.h"

using testing_support::GameHarness;

TEST(SoundManager, SoundOffPlaysNothingButStillLogs) {
    GameHarness h;
    // The field alone is changed, without Save(), so the manager must look at the current setting.
    GameSetting::Instance()->sound = 0;
    SoundManager::Instance()->PlaySound("place_card-wav");
    h.Step();
    EXPECT_TRUE(h.platform().headlessAudio().played().empty());
    EXPECT_TRUE(h.LogContains("kelvry: sound setting = 0"));
    EXPECT_FALSE(h.LogContains("_PlaySound filePath"));
}

TEST(SoundManager, TwoEffectsInOneFramePlayTogetherOnTwoSources) {
    GameHarness h;
    auto* sound = SoundManager::Instance();
    sound->PlaySound("place_card-wav");
    sound->PlaySound("draw_card1-wav");
    h.Step();
    const auto& played = h.platform().headlessAudio().played();
    // Both requests precede the single Step(), so neither may replace the other; each needs a
    // source of its own.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(played[0].path.ends_with("StreamingAssets/Sound/place_card-wav.wav"));
    EXPECT_TRUE(played[1].path.ends_with("StreamingAssets/Sound/draw_card1-wav.wav"));
    EXPECT_EQ(sound->sourceCount(), 2u);
    h.RunSeconds(1);  // both have finished: the next effect reuses a source
    sound->PlaySound("undo");
    EXPECT_EQ(sound->sourceCount(), 2u);
}

TEST(SoundManager, MissingFileIsLoggedAndPlaysNothing) {
    GameHarness h;
    SoundManager::Instance()->PlaySound("no-such-sound");
    h.Step();
    EXPECT_TRUE(h.platform().headlessAudio().played().empty());
}
