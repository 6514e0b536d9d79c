#pragma once

namespace VantorSDK {

// Registers the self-promotion views for templates: "SelfAdInterstitial", "AdOwn",
// "SelfAdQuitDialog", "UISelfAd", "UIAdIconNewGame".
void RegisterSelfAdComponents();

}  // namespace VantorSDK
