#include "kit/AdInit.h"

#include "kit/AdLogicManager.h"

void AdInit::Start() {
    if (VantorSDK::AdLogicManager* manager = VantorSDK::AdLogicManager::Instance())
        manager->InitAds(uiRoot.get());
}
