/*
 * Runs the rating dialog. The star toggles are gathered and wired on the first showing, and each
 * later showing clears them. Turning one on starts a short delay, after which the rating goes to
 * RateController and the dialog closes.
 */
#include "kit/UITipRate.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "kit/RateController.h"

namespace VantorSDK {

void UITipRate::Awake() {
    if (auto* close = engine::Bind<engine::Button>(gameObject(), "Panel/Close", "UITipRate"))
        close->onClick.AddListener([this] { OnCloseClick(); });
}

void UITipRate::Init() {
    // The handler table below needs exactly one toggle per entry. With another count nothing is
    // wired, init stays false and the next showing tries again.
    if (mStars.size() != kStarCount) return;
    void (UITipRate::*const marks[kStarCount])(bool) = {&UITipRate::StarOne, &UITipRate::StarTow,
                                                        &UITipRate::StarThree, &UITipRate::StarFour,
                                                        &UITipRate::StarFive};
    for (size_t i = 0; i < kStarCount; ++i) {
        // Star() can run this a second time; without the removal a toggle would call its handler
        // twice.
        mStars[i]->onValueChanged.RemoveAllListeners();
        mStars[i]->onValueChanged.AddListener([this, mark = marks[i]](bool ison) { (this->*mark)(ison); });
    }
    init = true;
}

void UITipRate::Star() {
    init = false;
    Init();
}

void UITipRate::CollectStars() {
    // Set before the lookup, so the search happens once and cannot append the same toggles again.
    starsCollected_ = true;
    if (engine::GameObject* stars = engine::BindObject(gameObject(), "Panel/Stars", "UITipRate"))
        for (int i = 0; i < stars->childCount(); ++i)
            if (auto* toggle = stars->GetChild(i)->GetComponent<engine::Toggle>()) mStars.push_back(toggle);
}

void UITipRate::BeforeShow() {
    // Done here and not in Awake, because this hook runs before the object is activated and the
    // toggles are needed now.
    if (!starsCollected_) CollectStars();
    if (!init) Init();
    // Clears the last showing's stars without calling their listeners.
    for (engine::Toggle* star : mStars) star->SetIsOnWithoutNotify(false);
    marking_ = false;
}

void UITipRate::BeforeClose() {
    // Reached on every way of closing, so leaving by the close button without choosing a star also
    // counts as rated.
    RateController::Instance()->SetIsRated(true);
}

void UITipRate::StarOne(bool ison) {
    if (ison) StarMark(1);
}
void UITipRate::StarTow(bool ison) {
    if (ison) StarMark(2);
}
void UITipRate::StarThree(bool ison) {
    if (ison) StarMark(3);
}
void UITipRate::StarFour(bool ison) {
    if (ison) StarMark(4);
}
void UITipRate::StarFive(bool ison) {
    if (ison) StarMark(5);
}

void UITipRate::StarMark(int num) {
    // One rating per showing: a second star within the delay changes nothing.
    if (marking_) return;
    marking_ = true;
    StartCoroutine(DoStarMark(num));
}

engine::Routine UITipRate::DoStarMark(int num) {
    // The delay leaves the chosen star visible for a moment before the dialog goes.
    co_await engine::Wait::Seconds(kMarkDelaySeconds);
    RateController::Instance()->Rate(num);
    Close();
}

void UITipRate::OnCloseClick() {
    Close();
}

}  // namespace VantorSDK
