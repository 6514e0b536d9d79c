/*
 * Shows a promotion icon and reports taps on it. SetData stores the icon and starts loading its
 * picture; a tap passes the stored data to the holder's callback and schedules a refresh
 * broadcast. A layout message switches the object on and off, so the listener has to live as long
 * as the object and not just while it is visible.
 */
#include "kit/UIAdIconNewGame.h"

#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "kit/SelfAdPicture.h"
#include "services/MessageDefine.h"

namespace VantorSDK {

namespace {

constexpr double kRefreshSeconds = 1;

}  // namespace

void UIAdIconNewGame::Awake() {
    uiIconNewGame = engine::Bind<engine::RawImage>(gameObject(), "Picture", "UIAdIconNewGame");
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([this] { OnIconClick(); });
    layoutListener_ =
        engine::Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, [this](int orientation) {
            if (orientation == 0)
                Show();
            else
                Hide();
        });
}

void UIAdIconNewGame::OnDestroy() {
    engine::Messenger::RemoveListener(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
}

void UIAdIconNewGame::SetData(const SelfAdIconData& icon) {
    data = icon;
    if (!uiIconNewGame) return;
    // Drops the old picture first, so it is not shown with the new icon's data while the load runs
    // or if it fails.
    uiIconNewGame->texture.reset();
    if (gameObject().activeInHierarchy())
        StartCoroutine(LoadSelfAdPicture(engine::WeakRef<engine::RawImage>(uiIconNewGame), icon.iconUrl));
}

void UIAdIconNewGame::OnIconClick() {
    if (!data) return;
    if (onIconClick) onIconClick(*data);
    // On the engine's scheduler: the refresh comes even when the icon is hidden meanwhile.
    engine::Scheduler::Start(RefreshLater());
}

// Static, so the waiting routine holds no pointer to the icon and can finish after the icon is
// destroyed.
engine::Routine UIAdIconNewGame::RefreshLater() {
    co_await engine::Wait::Seconds(kRefreshSeconds);
    engine::Messenger::Broadcast(MessageDefine::SELF_AD_ICON_REFRESH);
}

}  // namespace VantorSDK
