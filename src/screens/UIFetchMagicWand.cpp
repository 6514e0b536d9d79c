/*
 * Runs the offer from the day's remaining count to the granted wand. Each show refreshes the view
 * from DataMagicWand, and a click on watch reads the count again before asking for a video. The
 * ad's callback leads to OnVideoFinished, which records the view, shows the reward panel, fetches
 * the wand and closes the dialog.
 */
#include "screens/UIFetchMagicWand.h"

#include <string>

#include "data/DataMagicWand.h"
#include "data/DataStatistics.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/AdSdk.h"
#include "screens/UIAlert.h"
#include "screens/UIConstantString.h"
#include "screens/UIMagicWandReward.h"
#include "services/GAEvent.h"
#include "services/UmengEvent.h"
#include "services/Utils.h"

void UIFetchMagicWand::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    btnClose = engine::Bind<engine::Button>(root, "Panel/Close", "UIFetchMagicWand");
    btnWatch = engine::Bind<engine::Button>(root, "Panel/Watch", "UIFetchMagicWand");
    uiTimes = engine::Bind<engine::Label>(root, "Panel/Times", "UIFetchMagicWand");
    uiEnabled = engine::BindObject(root, "Panel/Watch/Enabled", "UIFetchMagicWand");
    uiDisabled = engine::BindObject(root, "Panel/Watch/Disabled", "UIFetchMagicWand");
    if (btnClose) btnClose->onClick.AddListener([this] { OnCloseClick(); });
    if (btnWatch) btnWatch->onClick.AddListener([this] { OnWatchClick(); });
}

void UIFetchMagicWand::BeforeShow() {
    UmengEvent::Instance()->UmengOnEvent("magic_wand_watch_video_shown");
    UpdateView();
}

void UIFetchMagicWand::UpdateView() {
    const int times = DataMagicWand::Instance()->GetTimes();
    const bool left = times > 0;
    if (uiEnabled) uiEnabled->SetActive(left);
    if (uiDisabled) uiDisabled->SetActive(!left);
    if (!uiTimes) return;
    // The count is inserted into the localized pattern; with none left, a fixed text without a
    // number replaces it.
    uiTimes->SetText(left ? FormatPositional(VantorGame::Utils::GetLocalizationValue("times left today"),
                                             std::to_string(times))
                          : VantorGame::Utils::GetLocalizationValue("Get more tomorrow"));
}

void UIFetchMagicWand::OnCloseClick() {
    Close(true);
}

void UIFetchMagicWand::OnWatchClick() {
    const int times = DataMagicWand::Instance()->GetTimes();
    // The button stays clickable when the disabled look is shown, so the count is checked here as
    // well.
    if (times <= 0) return;
    VantorSDK::AdSdk& ads = *VantorSDK::AdSdk::Instance();
    if (!ads.IsVideoReady()) {
        if (uiAlert) {
            uiAlert->Init(UIConstantString::VIDEO_NOT_READY, nullptr, false);
            uiAlert->Show(true);
        }
        // Without a video the offer ends: the dialog closes at once, leaving the alert if one is
        // set.
        Close(false);
        return;
    }
    // The video can outlast this dialog, so the callback holds a weak reference and does nothing
    // once the dialog is gone.
    engine::WeakRef<UIFetchMagicWand> self(this);
    ads.ShowRewardedVideo([self, times] {
        if (UIFetchMagicWand* dialog = self.get()) dialog->OnVideoFinished(times);
    });
}

void UIFetchMagicWand::OnVideoFinished(int times) {
    DataStatistics& statistics = *DataStatistics::Instance();
    statistics.AddMagicWandViaVideoTimes(false);
    UmengEvent& usage = *UmengEvent::Instance();
    usage.UmengOnEvent("magic_wand_watch_video_finished",
                       std::to_string(statistics.dataSave.fetchMagicWandTimesToday));
    // `times` was captured at the click, so this reports the count before Fetch below.
    usage.UmengOnEvent("magic_wand_watch_video_times", std::to_string(times));
    if (uiMagicWandReward) uiMagicWandReward->Show(true);
    DataMagicWand::Instance()->Fetch(1);
    Close(true);
}
