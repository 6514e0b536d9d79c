/*
 * Draws one calendar day by switching its child objects on and off. Set writes the date and the
 * whole look at once; the crown methods then change only the number and the two crowns. Number and
 * crown share the same place in the logic: showing one hides the other.
 */
#include "screens/UIDate.h"

#include "engine/ClipAnimation.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/ItemLists.h"
#include "screens/OptionalParts.h"
#include "services/MessageDefine.h"

namespace {
// Tests the object's own flag, so a crown counts as shown even while a parent is hidden.
bool IsActive(const engine::GameObject* object) {
    return object && object->activeSelf();
}
}  // namespace

UIDate* UIDate::Create(engine::GameObject* parent, engine::Vector3 position) {
    return MakeItem<UIDate>(parent, kTemplate, position);
}

void UIDate::Awake() {
    engine::GameObject& root = gameObject();
    uiNumber = engine::Bind<engine::Label>(root, "Number", "UIDate");
    uiIconCrown = engine::BindObject(root, "Crown", "UIDate");
    uiIconPlatinumCrown = engine::BindObject(root, "PlatinumCrown", "UIDate");
    uiTodayIcon = engine::BindObject(root, "Selected", "UIDate");
    uiBefore = engine::BindObject(root, "Before", "UIDate");
    after_ = engine::BindObject(root, "After", "UIDate");
    uiNewTipGo = engine::BindObject(root, "New", "UIDate");
    ani = engine::Bind<engine::ClipAnimation>(root, "", "UIDate");
    // The click is sent whatever clickable holds, so a listener has to read that flag from the
    // cell it receives.
    if (auto* button = engine::Bind<engine::Button>(root, "", "UIDate"))
        button->onClick.AddListener(
            [this] { engine::Messenger::Broadcast(MessageDefine::ON_DAILY_ITEM_CLICK, this); });
}

// Platinum wins when both crown flags are true, and either crown hides the number. The clickable
// flag is left as it was, so it is set separately.
void UIDate::Set(int y, int m, int d, bool isCrown, bool isPlatinumCrown, bool isSelected, bool isBefore) {
    year = y;
    month = m;
    day = d;
    if (uiNumber) {
        uiNumber->SetText(std::to_string(d));
        uiNumber->gameObject().SetActive(!isCrown && !isPlatinumCrown);
    }
    SetActive(uiIconCrown, isCrown && !isPlatinumCrown);
    SetActive(uiIconPlatinumCrown, isPlatinumCrown);
    SetSelected(isSelected);
    ShowLook(isBefore);
    // Clears the new badge each time, so ShowNewTip(true) has to come after Set.
    ShowNewTip(false);
}

// Passing false brings the number back and hides both crowns, whichever was showing; playAni then
// has no effect.
void UIDate::ShowCrown(bool show, bool playAni) {
    SetActive(uiNumber, !show);
    SetActive(uiIconPlatinumCrown, false);
    SetActive(uiIconCrown, show);
    if (show && playAni) PlayCrownClip();
}

void UIDate::ShowPlatinumCrown(bool show, bool playAni) {
    SetActive(uiNumber, !show);
    SetActive(uiIconCrown, false);
    SetActive(uiIconPlatinumCrown, show);
    if (show && playAni) PlayCrownClip();
}

void UIDate::HideCrowns() {
    SetActive(uiNumber, true);
    SetActive(uiIconCrown, false);
    SetActive(uiIconPlatinumCrown, false);
}

// Hides the parts one by one and leaves the root active, unlike Show(false).
void UIDate::SetInvisiable() {
    SetActive(uiIconCrown, false);
    SetActive(uiIconPlatinumCrown, false);
    ShowNewTip(false);
    SetActive(uiBefore, false);
    SetActive(after_, false);
    SetActive(uiNumber, false);
    SetSelected(false);
    clickable = false;
    // A zero date matches no real day, which matters because Equal still compares this cell while
    // its root is active.
    year = month = day = 0;
}

void UIDate::SetSelected(bool selected) {
    SetActive(uiTodayIcon, selected);
}

void UIDate::ShowNewTip(bool show) {
    SetActive(uiNewTipGo, show);
}

void UIDate::Show(bool show) {
    gameObject().SetActive(show);
}

bool UIDate::IsShowCrown() const {
    return IsActive(uiIconCrown);
}

bool UIDate::IsShowPlatinumCrown() const {
    return IsActive(uiIconPlatinumCrown);
}

// The active test keeps a hidden cell that still holds an old date from matching.
bool UIDate::Equal(const engine::DateTime& dt) const {
    return gameObject().activeSelf() && year == dt.year && month == dt.month && day == dt.day;
}

std::string UIDate::ToString() const {
    return "[UIDate] year = " + std::to_string(year) + ", month = " + std::to_string(month) +
           ", day = " + std::to_string(day);
}

// Exactly one of the two looks is on after each call.
void UIDate::ShowLook(bool before) {
    SetActive(uiBefore, before);
    SetActive(after_, !before);
}

void UIDate::PlayCrownClip() {
    if (!ani) return;
    // Rewound first, so a crown shown again plays from the start.
    ani->Rewind(kCrownClip);
    ani->Play(kCrownClip);
}
