/*
 * Drives the reward panel of an opened gift. Show opens it and decides whether to offer the video.
 * A finished video grants one more wand at once, and the panel then only animates the number.
 * Closing broadcasts two messages and hides the object after a delay. The first wand is not
 * granted here: UIGiftProgress has added it before it calls Show.
 */
#include "screens/UIGiftGet.h"

#include <string>

#include "data/DataMagicWand.h"
#include "data/DataStatistics.h"
#include "engine/Animator.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/AdSdk.h"
#include "screens/UIAlert.h"
#include "screens/UIConstantString.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"
#include "services/Utils.h"

namespace {
constexpr float kWatchChance = 0.9f;  // share of gifts that offer the video when one is ready
}

void UIGiftGet::Awake() {
    engine::GameObject& root = gameObject();
    anim = engine::Bind<engine::Animator>(root, "", "UIGiftGet");
    uiWatch = engine::Bind<engine::Button>(root, "Panel/Watch", "UIGiftGet");
    uiNumber = engine::Bind<engine::Label>(root, "Panel/Item/Number", "UIGiftGet");
    if (uiWatch) uiWatch->onClick.AddListener([this] { OnWatchClick(); });
    if (auto* collect = engine::Bind<engine::Button>(root, "Panel/Collect", "UIGiftGet"))
        collect->onClick.AddListener([this] { OnCollectClick(); });
}

void UIGiftGet::Show() {
    gameObject().SetActive(true);
    if (anim) anim->Play("GetGift");
    if (uiNumber) uiNumber->SetText("+1");
    if (!uiWatch) return;
    // The draw is made only when a video is ready. A drawn 900 gives 0.9 and still offers the
    // video, 901 does not.
    const bool offer = VantorSDK::AdSdk::Instance()->IsVideoReady() &&
                       float(VantorGame::Utils::GetRandomInt(1001)) / 1000 <= kWatchChance;
    uiWatch->gameObject().SetActive(offer);
}

// Both messages go out before the closing clip starts, so listeners react while the panel is still
// shrinking. AFTER_FETCH_MAGIC_WAND makes UIMagicWandButton animate its count and reread it.
void UIGiftGet::Close() {
    engine::Messenger::Broadcast(DataMagicWand::AFTER_FETCH_MAGIC_WAND);
    engine::Messenger::Broadcast(MessageDefine::GIFT_REWARD_CLAIM);
    if (anim) anim->Play("Close");
    StartCoroutine(DoHide());
}

engine::Routine UIGiftGet::DoHide() {
    // The object must stay active while the clip plays, so IsShow() remains true for these 0.2 s.
    co_await engine::Wait::Seconds(0.2);
    gameObject().SetActive(false);
}

void UIGiftGet::OnWatchClick() {
    UmengEvent::Instance()->UmengOnEvent("gift_watch_button_click");
    VantorSDK::AdSdk& ads = *VantorSDK::AdSdk::Instance();
    // Asked again, because readiness may have changed since Show made the offer.
    if (!ads.IsVideoReady()) {
        if (!uiAlert) return;
        uiAlert->Init(UIConstantString::VIDEO_NOT_READY, nullptr, false);
        uiAlert->Show(true);
        return;
    }
    // The callback runs later and may outlive the panel; the weak reference then turns it into a
    // no-op.
    engine::WeakRef<UIGiftGet> self(this);
    ads.ShowRewardedVideo([self] {
        if (UIGiftGet* panel = self.get()) panel->OnVideoFinished();
    });
}

void UIGiftGet::OnVideoFinished() {
    DataStatistics& statistics = *DataStatistics::Instance();
    statistics.AddMagicWandViaVideoTimes(true);
    UmengEvent& usage = *UmengEvent::Instance();
    usage.UmengOnEvent("gift_watch_video_finished", std::to_string(statistics.GetVideoTimesToday(true)));
    usage.UmengOnEvent("magic_wand_get_from_dobble");
    // Granted before any animation, so closing the panel early cannot lose the wand.
    DataMagicWand::Instance()->UpdateCount(1);
    if (uiWatch) uiWatch->gameObject().SetActive(false);
    if (gameObject().activeInHierarchy()) StartCoroutine(DoItemAdd());
}

engine::Routine UIGiftGet::DoItemAdd() {
    co_await engine::Wait::Seconds(0.5);
    if (anim) anim->Play("ItemAdd");
    // The text changes 0.1 s into the clip, 0.6 s after the video has finished.
    co_await engine::Wait::Seconds(0.1);
    if (uiNumber) uiNumber->SetText("+2");
}
