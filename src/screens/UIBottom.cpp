#include "screens/UIBottom.h"

#include "engine/Clock.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiProperties.h"
#include "flow/GameControl.h"
#include "screens/UIDailyNotice.h"
#include "screens/UIGameTipBox.h"

void UIBottom::Awake() {
    uiGameBtn = engine::Bind<engine::Button>(gameObject(), "Game", "UIBottom");
    uiUndoBtn = engine::Bind<engine::Button>(gameObject(), "Undo", "UIBottom");
    uiDailyTipGo = engine::BindObject(gameObject(), "DailyTip", "UIBottom");
    uiGameTipBox = engine::Bind<UIGameTipBox>(gameObject(), "GameTipBox", "UIBottom");
    // The daily notice is shared by both copies of the bar.
    if (engine::GameObject* notice = engine::FindRelative(gameObject(), "../DailyNotice"))
        uiDailyNotice = notice->GetComponent<UIDailyNotice>();
    if (uiGameBtn) uiGameBtn->onClick.AddListener([this] { OnGameBtnClick(); });
    if (uiUndoBtn) uiUndoBtn->onClick.AddListener([] { GameControl::gameControl->UndoMove(); });
}

void UIBottom::ShowDailyTips(bool show) {
    if (uiDailyTipGo) uiDailyTipGo->SetActive(show);
}

void UIBottom::ShowDailyNoticeDailog() {
    if (!uiDailyNotice) return;
    uiDailyNotice->nyCallback = [](bool play) {
        if (!play) return;
        GameControl::gameControl->fromDailyNotice = true;
        GameControl::gameControl->StartDailyGame(engine::Clock::Now().Date());
    };
    uiDailyNotice->Show(true);
}

bool UIBottom::OnEscapeKeyDown() {
    if (!uiGameTipBox || !uiGameTipBox->IsShow()) return false;
    uiGameTipBox->Show(false);
    return true;
}

void UIBottom::OnGameBtnClick() {
    if (GameControl::gameControl->autoPlaying || !uiGameTipBox) return;
    uiGameTipBox->Show(!uiGameTipBox->IsShow());
}
