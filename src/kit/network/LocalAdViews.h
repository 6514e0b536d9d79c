#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/PixelImage.h"
#include "engine/WeakRef.h"

namespace VantorSDK::network {

// The local network's views, each a root object with a canvas above the game's: a banner strip
// at the top or bottom, and a full-screen ad whose topmost layer takes every tap, so nothing
// beneath it (table or dialogs) is touched while it is up. Made from "Prefabs/Ads/...".
namespace LocalAdViews {

inline constexpr int kBannerSortingOrder = 900;
inline constexpr int kFullScreenSortingOrder = 1000;
inline constexpr int kConsentSortingOrder = 1100;

// The template, made as a root kept across scene loads; nullptr (logged) when it cannot be made.
engine::GameObject* MakeRoot(const std::string& templateName);
// Puts the picture into the RawImage at the child path.
void SetPicture(engine::GameObject& root, const std::string& childPath, const engine::PixelImage& picture,
                const std::string& name);

}  // namespace LocalAdViews

// A full-screen ad on the screen with its countdown. An interstitial's close button (and Escape)
// comes when the countdown ran out; a rewarded ad's countdown is its video: it pays when it runs
// out, and closing it earlier pays nothing.
class LocalFullScreenView : public engine::Behaviour {
  public:
    struct Events {
        std::function<void()> onClick;
        std::function<void()> onReward;  // rewarded only
        std::function<void()> onClosed;
    };
    static constexpr double kInterstitialSeconds = 3;
    static constexpr double kRewardedSeconds = 5;

    // Shows it over everything; the view destroys itself when closed.
    static LocalFullScreenView* Open(const engine::PixelImage& picture, bool rewarded, Events events);

    void Update() override;
    void Close();
    // A rewarded ad can be closed at any time (paying nothing before its end), an interstitial
    // once its countdown ran out.
    bool closeAvailable() const { return rewarded_ || remaining_ <= 0; }
    double remaining() const { return remaining_; }

  private:
    void Refresh();

    Events events_;
    bool rewarded_ = false;
    double remaining_ = 0;
    bool closed_ = false;
};

}  // namespace VantorSDK::network
