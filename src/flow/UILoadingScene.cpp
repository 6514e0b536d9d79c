#include "flow/UILoadingScene.h"

#include "data/DataBackdrop.h"
#include "data/DataMagicWand.h"
#include "data/DataStatistics.h"
#include "data/NtpClient.h"
#include "data/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"
#include "table/SolvableData.h"

void UILoadingScene::Awake() {
    engine::Debug::SetFilter(logFilter);
    uiProgress = engine::Bind<engine::Image>(gameObject(), "Progress", "UILoadingScene");
    if (uiProgress) uiProgress->type = engine::Image::Type::Filled;
    StartCoroutine(Load());
}

engine::Routine UILoadingScene::Load() {
    FirebaseManager::Instance()->Init();
    FirebaseEvent::Instance()->SendPlayDayMilestones(DataStatistics::Instance()->GetPlayDay());
    SolvableData::Instance();
    co_await engine::Wait::Frame();
    SoundManager::Instance();
    co_await engine::Wait::Frame();
    DataBackdrop::Instance();
    co_await engine::Wait::Frame();
    DataMagicWand::Instance()->Init();
    NtpClient::Instance()->StartSyncTime();
    co_await engine::Wait::Frame();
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
