// Placing the piles on the anchors of the portrait or landscape table, for either hand.
#include "data/GameSetting.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "flow/GameControl.h"
#include "flow/UIControl.h"
#include "kit/AdSdk.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIBottom.h"
#include "services/Utils.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

namespace {
constexpr const char* kBannerTag = "bannerControl";

bool LeftHanded() {
    return GameSetting::Instance()->leftHanded == 1;
}

// Mirrors about the parent's origin, so a second call puts the object back; a null object is
// skipped.
void NegateLocalX(engine::GameObject* object) {
    if (!object) return;
    engine::Vector3 p = object->transform().localPosition();
    p.x = -p.x;
    object->transform().SetLocalPosition(p);
}
}  // namespace

void GameControl::ChangeOrientation(int orientation) {
    uiControl->ChangeOrientation(orientation);
}

void GameControl::ChangeHandedLayout() {
    uiControl->ChangeHandedLayout();
}

void GameControl::SetLayout() {
    HideHint();
    if (!gameInit && !isWin) uiControl->bottom()->ShowFlashing(false);
    if (uiAutoComplete->IsShow()) uiAutoComplete->SetLayout();
    // Cancelled for either orientation: a banner queued in portrait must not appear after the turn
    // to landscape.
    engine::Scheduler::Cancel(kBannerTag);
    if (uiControl->currentOrientation == 1) {
        VantorSDK::AdSdk::Instance()->HideBanner();
        return;
    }
    engine::Scheduler::Start(VantorGame::Utils::DoWaitFor(1,
                                                          [] {
                                                              // The instance is looked up when the delay ends, not
                                                              // when the call is queued, and is tested for null
                                                              // then.
                                                              if (auto* ads = VantorSDK::AdSdk::Instance())
                                                                  ads->ShowBanner();
                                                          }),
                             kBannerTag);
}

void GameControl::KeepBannerToPortrait() {
    // A banner that finished loading asks to be shown whatever the layout; the landscape table has
    // no room for it.
    VantorSDK::AdSdk* ads = VantorSDK::AdSdk::Instance();
    if (uiControl && uiControl->currentOrientation == 1 && ads && ads->showBanner) ads->HideBanner();
}

// Orientation 0 means portrait and any other value landscape. The piles are refreshed after they
// have their new parents, and layoutRoutine_ is zeroed at the very end, so it stays set until the
// new layout has had a frame to settle.
engine::Routine GameControl::ChangeCardSite(int orientation) {
    engine::Debug::Log("kelvry: RefreshCards Orientation = " + std::to_string(orientation));
    co_await engine::Wait::Frame();
    if (orientation != 0)
        ChangeLandscapeLayout();
    else
        ChangePortraitLayout();
    RefreshCards();
    co_await engine::Wait::Frame();
    layoutRoutine_ = 0;
}

void GameControl::ChangePortraitLayout() {
    const bool left = LeftHanded();
    // With four foundations, the right hand gets them on slots 0 to 3, the waste on 5 and the
    // stock on 6; the left hand gets the stock on 0, the waste on 2 and the foundations on 3 to 6.
    // The columns start at slot 7 for both.
    cardDeck->SetParent(allCardSlot[left ? 0 : 6]);
    cardDraw->SetParent(allCardSlot[left ? 2 : 5]);
    for (size_t i = 0; i < cardSiteList.size(); ++i)
        cardSiteList[i]->SetParent(allCardSlot[left ? i + 3 : i]);
    for (size_t i = 0; i < cardAnchorList.size(); ++i) cardAnchorList[i]->SetParent(allCardSlot[i + 7]);
    HideHint();
}

void GameControl::ChangeLandscapeLayout() {
    // The stock belongs on the player's hand side; the test reads where it is now, so laying out
    // twice with the same hand mirrors once.
    const float stockX = allCardSlotLandscape[6]->transform().position().x;
    const bool left = LeftHanded();
    // The right hand wants the stock at an x above 0, the left hand at 0 or below. At x = 300 a
    // left-handed player triggers the mirroring, a right-handed one does not.
    if ((stockX > 0 && left) || (stockX <= 0 && !left)) {
        NegateLocalX(uiLandscapeCardSiteParent);
        NegateLocalX(uiLandscapeCardDeckParent);
        for (size_t i = 0; i < 4; ++i) NegateLocalX(allCardSlotLandscape[i]);
        HideHint();
    }
    // Slot numbers here do not depend on the hand, unlike in portrait: the anchors themselves were
    // moved.
    cardDeck->SetParent(allCardSlotLandscape[6]);
    cardDraw->SetParent(allCardSlotLandscape[5]);
    for (size_t i = 0; i < cardSiteList.size(); ++i) cardSiteList[i]->SetParent(allCardSlotLandscape[i]);
    for (size_t i = 0; i < cardAnchorList.size(); ++i)
        cardAnchorList[i]->SetParent(allCardSlotLandscape[i + 7]);
}

void GameControl::RefreshCards() {
    for (CardSlot* pile : AllPiles()) pile->Refresh();
}
