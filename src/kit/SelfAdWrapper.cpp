/*
 * Adapts self-promotion to the ad source interface. Init passes the configured addresses to SelfAd
 * and subscribes to the closing message; ShowInterstitial takes a unit from SelfAd, fills the
 * window and opens it. The opening is reported to the ad callback directly, while the closing
 * comes back over the message bus.
 */
#include "kit/SelfAdWrapper.h"

#include "kit/AdConfig.h"
#include "kit/PubSub.h"
#include "kit/SelfAd.h"
#include "kit/SelfAdInterstitial.h"
#include "kit/UIDialog.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

void SelfAdWrapper::Init(engine::GameObject* go, AdConfig* conf, bool gdprState, EventCallback callback) {
    // The listener captures a weak handle instead of this: self_ dies with the wrapper, lock()
    // then yields null, and no call reaches a destroyed object.
    std::weak_ptr<SelfAdWrapper*> weak = self_;
    PubSub::AddListener<>(SELFAD_CLOSED, Callback<>(this, [weak] {
                              if (auto self = weak.lock()) (*self)->SafeCallback(AdEvent::ad_closed);
                          }));
    std::string confUrl, iconUrl, picUrl;
    // Without a configuration the base is not initialised and the callback is not handed over, yet
    // SelfAd is still started with three empty addresses. A missing option also becomes an empty
    // string.
    if (conf) {
        AdBase::Init(go, conf, gdprState, std::move(callback));
        const Params opts = conf->GetOwnOpts();
        confUrl = AdConfig::FirstOption(opts, "conf").value_or("");
        iconUrl = AdConfig::FirstOption(opts, "icon_url").value_or("");
        picUrl = AdConfig::FirstOption(opts, "pic_url").value_or("");
    }
    canvasGo = go;
    VantorUtils::Log("AdSdk selfad wrapper Init confUrl: " + confUrl);
    VantorUtils::Log("AdSdk selfad wrapper Init iconUrl: " + iconUrl);
    VantorUtils::Log("AdSdk selfad wrapper Init picUrl: " + picUrl);
    selfAd = SelfAd::Instance();
    if (selfAd) selfAd->Init(confUrl, iconUrl, picUrl);
}

void SelfAdWrapper::ChangeParent(engine::GameObject* go) {
    goParent = go;
    canvasGo = go;
}

void SelfAdWrapper::ShowInterstitial() {
    VantorUtils::Log("SelfAdWrapper ShowInterstitial");
    ShowInterstitial(selfAd ? selfAd->GetAvaiableAd(std::string("interstitial"), true) : std::nullopt);
}

void SelfAdWrapper::ShowInterstitial(const std::optional<SelfAdUnit>& adUnit) {
    // The window destroys itself after closing, which empties this weak reference, so the next
    // showing builds a fresh one. A window that still exists is reused.
    if (!uiInterstitial && canvasGo)
        uiInterstitial = UIDialog::Create<SelfAdInterstitial>(canvasGo.get(), "UIAdsWindow");
    if (!adUnit) return;
    SelfAdInterstitial* dialog = uiInterstitial.get();
    if (!dialog) {
        VantorUtils::Log("SelfAdWrapper the window \"UIAdsWindow\" cannot be made; nothing is shown");
        return;
    }
    dialog->SetAd(*adUnit);
    // Sent only once a unit and a window are both there, so a listener does not hear of an opening
    // that cannot happen.
    SafeCallback(AdEvent::ad_will_open);
    dialog->ShowAdInterstitial();
}

bool SelfAdWrapper::IsInterstitalLoaded() {
    return selfAd && selfAd->IsShowAd();
}

}  // namespace VantorSDK
