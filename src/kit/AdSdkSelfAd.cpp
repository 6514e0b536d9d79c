// AdSdk's self-promotion paths (the "own" source, the quit flow and the promotion interstitial).
#include "kit/AdSdk.h"

namespace VantorSDK {

// Stand-ins until self-promotion lands: the source never starts and the quit flow shows nothing.

void AdSdk::StartSelfAd(const AdInitObject& /*obj*/) {}

void AdSdk::ShowSelfAd(const SelfAdIconData& /*iconData*/, bool /*portrait*/) {}

void AdSdk::ShowQuit() {}

bool AdSdk::IsShowSelfAd() const {
    return false;
}

bool AdSdk::IsShowRewardBoard() const {
    return false;
}

}  // namespace VantorSDK
