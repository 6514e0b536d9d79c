/*
 * Turns a tap on a star into a rating. Awake gathers the toggles and the filled images into two
 * lists, and Start hooks the toggles. OnStarClick lights the stars, hands the number to
 * RateController, broadcasts the finish message and closes. AfterShow hides the filled images, and
 * AfterClose resets both lists for the next opening.
 */
#include "screens/UIRateBox.h"

#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "kit/RateController.h"
#include "screens/GameActions.h"
#include "screens/UIConstantString.h"
#include "services/MessageDefine.h"

namespace {
constexpr int kStars = 5;
}

void UIRateBox::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    for (int i = 1; i <= kStars; ++i) {
        const std::string star = "Panel/Stars/Star" + std::to_string(i);
        if (auto* toggle = engine::Bind<engine::Toggle>(root, star, "UIRateBox"))
            uiStarBGList.push_back(toggle);
        if (auto* filled = engine::Bind<engine::Image>(root, star + "/Intro", "UIRateBox"))
            uiStarList.push_back(filled);
    }
    uiCloseBtn = engine::Bind<engine::Button>(root, "Panel/Close", "UIRateBox");
}

void UIRateBox::Start() {
    UIDialog::Start();
    for (engine::Toggle* toggle : uiStarBGList) {
        // Worked out once and captured by value: the first sibling gives star 1, the fifth star 5.
        const int star = toggle->gameObject().GetSiblingIndex() + 1;
        toggle->onValueChanged.AddListener([this, star](bool isOn) { OnStarClick(isOn, star); });
    }
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { OnCloseBtn(); });
}

void UIRateBox::AfterShow() {
    for (size_t i = 0; i < uiStarBGList.size() && i < uiStarList.size(); ++i)
        uiStarList[i]->gameObject().SetActive(false);
}

void UIRateBox::AfterClose() {
    // The next showing starts with every star free to be chosen again.
    for (engine::Toggle* toggle : uiStarBGList) toggle->SetIsOnWithoutNotify(false);
    for (engine::Image* filled : uiStarList) filled->gameObject().SetActive(true);
}

void UIRateBox::OnStarClick(bool isOn, int star) {
    // Reports of a star going off are not a choice.
    if (!isOn) return;
    // The chosen stars light up while the box closes.
    for (size_t i = 0; i < uiStarList.size(); ++i) uiStarList[i]->gameObject().SetActive(int(i) < star);
    // Three stars bring up the message and are then rated as well; four go straight to Rate.
    if (star <= 3 && GameActions::current)
        GameActions::current->ShowMessageBox(UIConstantString::RATE_3_STAR_TIP, false);
    VantorSDK::RateController::Instance()->Rate(star);
    engine::Messenger::Broadcast(MessageDefine::SHOW_FINISH_RATE_MESSAGE);
    Close(true);
}

void UIRateBox::OnCloseBtn() {
    // Closing without a star also marks the player as rated, but broadcasts nothing.
    VantorSDK::RateController::Instance()->SetIsRated(true);
    Close(true);
}
