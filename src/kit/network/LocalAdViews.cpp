/*
 * Puts ads on screen as root objects built from templates, and runs the full-screen ad from
 * opening to closing. Open builds the root, sets its picture and hooks up the buttons; from then
 * on Update counts the time down, pays the reward and hands over to Close, which reports the end
 * to the caller. Both Update and Refresh work from the remaining time, so the label and the close
 * button follow the countdown.
 */
#include "kit/network/LocalAdViews.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "kit/KitCover.h"

namespace VantorSDK::network {

engine::GameObject* LocalAdViews::MakeRoot(const std::string& templateName) {
    engine::GameObject* root = engine::Templates::Instantiate("Prefabs/Ads/" + templateName);
    if (!root) {
        engine::Debug::LogError("LocalAdNetwork: cannot make the view " + templateName);
        return nullptr;
    }
    engine::GameObject::DontDestroyOnLoad(root);
    return root;
}

void LocalAdViews::SetPicture(engine::GameObject& root, const std::string& childPath,
                              const engine::PixelImage& picture, const std::string& name) {
    if (auto* image = engine::Bind<engine::RawImage>(root, childPath, "LocalAdNetwork"))
        image->texture = engine::Resources::TextureFromPixels(picture, name);
}

LocalFullScreenView* LocalFullScreenView::Open(const engine::PixelImage& picture, bool rewarded,
                                               Events events) {
    engine::GameObject* root = LocalAdViews::MakeRoot("AdFullScreen");
    if (!root) return nullptr;
    LocalAdViews::SetPicture(*root, "Picture", picture, rewarded ? "rewarded" : "interstitial");
    root->AddComponent<KitCover>();
    auto* view = root->AddComponent<LocalFullScreenView>();
    // The listeners below read the callbacks through the view, since the parameter is empty after
    // this move.
    view->events_ = std::move(events);
    view->rewarded_ = rewarded;
    view->remaining_ = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    if (auto* picked = engine::Bind<engine::Button>(*root, "Picture", "LocalFullScreenView"))
        picked->onClick.AddListener([view] {
            if (view->events_.onClick) view->events_.onClick();
        });
    if (auto* close = engine::Bind<engine::Button>(*root, "Close", "LocalFullScreenView"))
        close->onClick.AddListener([view] { view->Close(); });
    // Sets the label and the close button before the first Update, so an interstitial opens with
    // its close button hidden.
    view->Refresh();
    return view;
}

void LocalFullScreenView::Update() {
    if (closed_) return;
    if (remaining_ > 0) {
        // Clamping to exactly 0 makes the test below true in one frame only: 0.01 left minus a
        // 0.016 frame gives 0, and the next Update skips this block, so the reward is paid once.
        remaining_ = std::max(0.0, remaining_ - engine::Time::unscaledDeltaTime());
        if (remaining_ == 0 && rewarded_ && events_.onReward) events_.onReward();
        Refresh();
    }
    if (closeAvailable() && engine::Input::GetKeyDown(engine::Key::Escape)) Close();
}

void LocalFullScreenView::Close() {
    if (closed_) return;
    // Set before the callback runs, so a repeated Close returns early and onClosed fires once.
    closed_ = true;
    gameObject().SetActive(false);
    engine::GameObject::Destroy(&gameObject());
    if (events_.onClosed) events_.onClosed();
}

void LocalFullScreenView::Refresh() {
    if (engine::GameObject* close = gameObject().Find("Close")) close->SetActive(closeAvailable());
    auto* label = engine::Bind<engine::Label>(gameObject(), "Countdown/Label", "LocalFullScreenView");
    if (!label) return;
    // Rounded up, so 3.5 left reads "4 s" and 0.2 reads "1 s"; "0 s" is not shown while time
    // remains.
    const std::string seconds = std::to_string(int(std::ceil(remaining_)));
    if (rewarded_)
        label->SetText(remaining_ > 0 ? "Reward in " + seconds + " s" : "Reward earned");
    else
        label->SetText(remaining_ > 0 ? "Ad - close in " + seconds + " s" : "Ad");
}

}  // namespace VantorSDK::network
