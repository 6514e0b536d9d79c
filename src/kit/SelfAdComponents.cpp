/*
 * Ties the self-promotion view types to the names templates use for them; a name changed here must
 * be changed in those templates too, or they no longer find their type.
 */
#include "kit/SelfAdComponents.h"

#include "engine/ComponentRegistry.h"
#include "kit/SelfAdInterstitial.h"
#include "kit/SelfAdQuitDialog.h"
#include "kit/UIAdIconNewGame.h"
#include "kit/UISelfAd.h"

namespace VantorSDK {

void RegisterSelfAdComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.RegisterType<SelfAdInterstitial>("SelfAdInterstitial");
    registry.RegisterType<AdOwn>("AdOwn");
    registry.RegisterType<SelfAdQuitDialog>("SelfAdQuitDialog");
    registry.RegisterType<UISelfAd>("UISelfAd");
    registry.RegisterType<UIAdIconNewGame>("UIAdIconNewGame");
}

}  // namespace VantorSDK
