#include "kit/AdLogicManager.h"

#include "kit/AdSdk.h"
#include "kit/Config.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

void AdLogicManager::InitAds(engine::GameObject* root) {
    VantorUtils::Log("AdLogicManager InitAds");
    canvasGo = root;
    AdSdk* sdk = AdSdk::Instance();
    if (!sdk) return;
    sdk->InitWidgets(root);
    engine::GameObject::DontDestroyOnLoad(root);
    Config::Init();
    sdk->InitAds(root);
}

}  // namespace VantorSDK
