#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/WeakRef.h"
#include "kit/AdBase.h"
#include "kit/SelfAdData.h"

namespace VantorSDK {

class SelfAd;
class SelfAdInterstitial;

// Self-promotion as the ad source "own": it has an interstitial (a promoted game's picture) once
// self-promotion can show one, and no banner or rewarded video.
class SelfAdWrapper : public AdBase {
  public:
    static constexpr const char* SELFAD_CLOSED = "SELFAD_CLOSED";

    SelfAd* selfAd = nullptr;
    engine::WeakRef<engine::GameObject> canvasGo;
    engine::WeakRef<SelfAdInterstitial> uiInterstitial;

    std::string ToString() const override { return "own"; }
    void Init(engine::GameObject* go, AdConfig* conf, bool gdprState, EventCallback callback) override;
    void ChangeParent(engine::GameObject* go) override;
    void ShowInterstitial() override;
    void ShowInterstitial(const std::optional<SelfAdUnit>& adUnit);
    bool IsInterstitalLoaded() override;
    bool IsBannerLoaded() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}

  private:
    // The bus keeps the listener for the run; it does nothing once this source is gone.
    std::shared_ptr<SelfAdWrapper*> self_ = std::make_shared<SelfAdWrapper*>(this);
};

}  // namespace VantorSDK
