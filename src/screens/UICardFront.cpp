/*
 * Binds the picker's style toggles, ticks the stored style whenever the picker is shown, and
 * stores and broadcasts a new choice when the first toggle changes.
 */
#include "screens/UICardFront.h"

#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/MessageDefine.h"

void UICardFront::Awake() {
    UIPicker::Awake();
    engine::GameObject& root = gameObject();
    uiCardFrontList = engine::BindObject(root, "Panel/Styles", "UICardFront");
    uiDoneBtn = engine::Bind<engine::Button>(root, "Panel/Done", "UICardFront");
    if (uiDoneBtn) uiDoneBtn->onClick.AddListener([this] { Close(true); });
    for (size_t style = 0; style < styleToggles_.size(); ++style)
        styleToggles_[style] =
            engine::Bind<engine::Toggle>(root, "Panel/Styles/Style" + std::to_string(style), "UICardFront");
    if (engine::Toggle* first = styleToggles_[0])
        first->onValueChanged.AddListener([this](bool isOn) { OnCardFrontChanged(isOn); });
}

void UICardFront::Show(bool playAnim) {
    UIPicker::Show(playAnim);
    const int style = GameSetting::Instance()->style;
    // A stored style outside 0 to STYLE_COUNT - 1 leaves the toggles as they are instead of
    // indexing past the array.
    if (style < 0 || size_t(style) >= styleToggles_.size()) return;
    if (engine::Toggle* chosen = styleToggles_[size_t(style)]) chosen->SetIsOnWithoutNotify(true);
}

void UICardFront::OnCardFrontChanged(bool isOn) {
    // Stored before the broadcast, so that a listener reading the setting finds the new style.
    GameSetting::Instance()->SetCardFront(isOn ? 0 : 1);
    engine::Messenger::Broadcast(MessageDefine::CARD_FRONT_CHANGED);
}
