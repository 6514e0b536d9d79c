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

// --- Stand-ins until the network and its consent step land: no consent, no network. ---
namespace VantorSDK {

bool AdLogicManager::IsShowCMP() {
    return false;
}

bool AdLogicManager::GetCmpFromCache(int /*rate*/) {
    return false;
}

void AdLogicManager::SetCmpFromCloud(int /*rate*/) {}

void AdLogicManager::ShowGDPRDialog() {}

void AdLogicManager::OnConsentInfoUpdated(const std::string& /*consentError*/, int /*errorCode*/) {}

void AdLogicManager::InitAdRequest() {}

void AdLogicManager::SetDebugMode(const std::string& /*hash*/) {}

std::string AdLogicManager::GetIABPurpose() const {
    return {};
}

bool AdLogicManager::IsPurposeAcceptAds() const {
    return true;
}

bool AdLogicManager::CanSkipCMPChecking() {
    return true;
}

void AdLogicManager::ResetCMP() {}

}  // namespace VantorSDK
