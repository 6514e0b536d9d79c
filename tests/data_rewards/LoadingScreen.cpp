/*
 * Starts the game's real scenes at the loading screen and checks that the wand record, a single
 * backdrop store and an idle time client result from it.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/DataBackdrop.h"
#include "data/GameSaveData.h"
#include "data/NtpClient.h"
#include "engine/Engine.h"
#include "flow/GameScenes.h"

using testing_support::GameHarness;

TEST(Loading, TheLoadingScreenBringsUpTheBackdropWandAndDateStores) {
    GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    GameHarness h(options);
    // The wand record appears only after some frames, so the scene is run until it exists.
    ASSERT_TRUE(h.RunUntil([] { return GameSaveData::Instance()->Exist("magicWand"); }));
    EXPECT_EQ(engine::Engine::Get().FindObjectsOfType<DataBackdrop>().size(), 1u);
    EXPECT_EQ(NtpClient::Instance()->running, 0);
}
