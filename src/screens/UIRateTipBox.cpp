/*
 * Both buttons update the stored prompt stage and close the box; the rate button also opens the
 * rating and broadcasts that it is finished.
 */
#include "screens/UIRateTipBox.h"

#include "data/GameSetting.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "kit/AdSdk.h"
#include "services/MessageDefine.h"

void UIRateTipBox::Awake() {
    UIDialog::Awake();
    uiLaterBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Later", "UIRateTipBox");
    uiRateBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Rate", "UIRateTipBox");
    if (uiLaterBtn) uiLaterBtn->onClick.AddListener([this] { OnLaterBtn(); });
    if (uiRateBtn) uiRateBtn->onClick.AddListener([this] { OnRateBtn(); });
}

void UIRateTipBox::OnLaterBtn() {
    GameSetting& settings = *GameSetting::Instance();
    // Only type 0 moves the stage, from 2 to 7 and from 7 to 10; at any other stage this button
    // just closes the box.
    if (type == 0 && (settings.rateNotice == RATE_NOTICE_1 || settings.rateNotice == RATE_NOTICE_2)) {
        settings.rateNotice = settings.rateNotice == RATE_NOTICE_1 ? RATE_NOTICE_2 : RATE_NOTICE_3;
        settings.Save();
    }
    Close(true);
}

void UIRateTipBox::OnRateBtn() {
    GameSetting& settings = *GameSetting::Instance();
    // Saved before the store page opens, so the choice is kept even if the player doesn't return.
    settings.rateNotice = RATE_NOTICE_OFF;
    settings.Save();
    VantorSDK::AdSdk::Instance()->ShowRate();
    engine::Messenger::Broadcast(MessageDefine::SHOW_FINISH_RATE_MESSAGE);
    Close(true);
}
