#include "flow/UILoadingScene.h"

#include <array>

#include "data/DataBackdrop.h"
#include "data/DataMagicWand.h"
#include "data/DataStatistics.h"
#include "data/GameSetting.h"
#include "data/NtpClient.h"
#include "data/SoundManager.h"
#include "data/TotalStats.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"
#include "table/SolvableData.h"

namespace {

// The order in which the game's managers come up, one step a frame; this is the one place that
// decides it. Each manager loads its stored state when it comes up, so a step may use those of
// the steps before it. Managers of a game on the table (move rules, history, running figures)
// come up with the main scene.
const std::array<void (*)(), 4> kManagerSteps = {
    [] {
        GameSetting::Instance();  // read by nearly every other; sets the sound folder first
        TotalStats::Instance();
        DataStatistics::Instance();  // an old career record takes its wins from the lifetime figures
        FirebaseManager::Instance()->Init();
        FirebaseEvent::Instance()->SendPlayDayMilestones(DataStatistics::Instance()->GetPlayDay());
        SolvableData::Instance();  // starts reading the deal files
    },
    [] { SoundManager::Instance(); },
    [] { DataBackdrop::Instance(); },
    [] {
        DataMagicWand::Instance()->Init();
        NtpClient::Instance()->StartSyncTime();
    },
};

}  // namespace

void UILoadingScene::Awake() {
    engine::Debug::SetFilter(logFilter);
    uiProgress = engine::Bind<engine::Image>(gameObject(), "Progress", "UILoadingScene");
    if (uiProgress) uiProgress->type = engine::Image::Type::Filled;
    StartCoroutine(Load());
}

engine::Routine UILoadingScene::Load() {
    for (void (*step)() : kManagerSteps) {
        step();
        co_await engine::Wait::Frame();
    }
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Get().scenes().LoadSceneAsync("MainScene");
    load->allowSceneActivation = false;
    for (;;) {
        if (uiProgress) uiProgress->fillAmount = load->progress;
        if (load->isDone) break;
        if (load->progress >= 0.9f) {
            load->allowSceneActivation = true;
            break;
        }
        co_await engine::Wait::Frame();
    }
    engine::Debug::Log("Load MainScene Complete!");
}
