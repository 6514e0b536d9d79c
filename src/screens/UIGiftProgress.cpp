/*
 * Animates the win screen's gift bar and pays out when it is full. Show draws the stored progress
 * and sets the target one step further, so it has to run before StartProgress, which stores the
 * new step and starts the clock. Update then widens the bar each frame until OnProgressDone runs,
 * which rewards a full bar and announces the end of the fill in either case.
 */
#include "screens/UIGiftProgress.h"

#include <algorithm>
#include <string>

#include "data/DataMagicWand.h"
#include "data/DataStatistics.h"
#include "engine/ClipAnimation.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "screens/UIGiftGet.h"
#include "services/MessageDefine.h"
#include "services/UmengEvent.h"

void UIGiftProgress::Awake() {
    engine::GameObject& root = gameObject();
    uiProgressNumber = engine::Bind<engine::Label>(root, "Number", "UIGiftProgress");
    uiBar = engine::BindObject(root, "Bar/Fill", "UIGiftProgress");
    anim = engine::Bind<engine::ClipAnimation>(root, "Box", "UIGiftProgress");
    uiCheck = engine::BindObject(root, "Box/Check", "UIGiftProgress");
}

void UIGiftProgress::Show() {
    gameObject().SetActive(true);
    ResetGiftBox();
    if (uiCheck) uiCheck->SetActive(false);
    const int progress = DataStatistics::Instance()->GetGiftProgress();
    const int total = GetTotalProgress();
    // With a total of 3 and a progress of 1, a step is 450 / 3 = 150, so the bar starts at 150 and
    // aims for 300.
    const float step = totalWidth / float(total);
    curWidth = step * float(progress);
    targetWidth = step * float(progress + 1);
    SetProgress();
    UpdateText(progress, total);
}

void UIGiftProgress::StartProgress() {
    const int progress = DataStatistics::Instance()->GetGiftProgress() + 1;
    // Stored before the bar moves, so the win counts even if the animation is cut short.
    DataStatistics::Instance()->SetGiftProgress(progress);
    UpdateText(progress, GetTotalProgress());
    startTime = engine::Time::time();
    startWidth = curWidth;
    isActive = true;
}

void UIGiftProgress::Update() {
    if (isActive) {
        // The end is noticed on the Update after the one that reached the target, so the full
        // width is drawn once before the reward starts.
        if (curWidth >= targetWidth) {
            curWidth = targetWidth;
            // Cleared first, so one fill reports its end only once.
            isActive = false;
            OnProgressDone();
        } else {
            const float t = std::clamp(float(engine::Time::time() - startTime) / animDuration, 0.0f, 1.0f);
            curWidth = startWidth + (targetWidth - startWidth) * t;
        }
    }
    SetProgress();
}

void UIGiftProgress::OnProgressDone() {
    DataStatistics& statistics = *DataStatistics::Instance();
    if (statistics.GetGiftProgress() >= GetTotalProgress()) {
        statistics.SetGiftProgress(0);
        if (anim) {
            // ResetGiftBox left the clip at speed 0; without this the box would stay shut.
            if (engine::AnimationState* open = (*anim)[kOpenClip]) open->speed = 1;
            anim->Play(kOpenClip);
        }
        StartCoroutine(DoShowGift());
        // The wand is added here and does not depend on the panel, which only displays it.
        DataMagicWand::Instance()->UpdateCount(1);
        UmengEvent::Instance()->UmengOnEvent("magic_wand_get_from_gift");
    }
    engine::Messenger::Broadcast(MessageDefine::GIFT_PROGRESS_ANIM_COMPLETED);
}

engine::Routine UIGiftProgress::DoShowGift() {
    co_await engine::Wait::Seconds(0.1);
    if (uiGift) uiGift->Show();
}

void UIGiftProgress::SetProgress() {
    if (!uiBar) return;
    engine::Transform& bar = uiBar->transform();
    bar.SetSizeDelta({curWidth, bar.sizeDelta().y});
}

void UIGiftProgress::UpdateText(int progress, int total) {
    if (uiProgressNumber) uiProgressNumber->SetText(std::to_string(progress) + "/" + std::to_string(total));
}

// The limits are inclusive: 10 wins give 2, 11 give 3, 26 give 7. It is worked out afresh on each
// call, so the win count must not change between Show and OnProgressDone, or the drawn step and
// the test for a full bar would disagree.
int UIGiftProgress::GetTotalProgress() const {
    const int wins = DataStatistics::Instance()->winTimesForGift();
    if (wins <= levelScore1) return 2;
    if (wins <= levelScore2) return 3;
    return 7;
}

void UIGiftProgress::ResetGiftBox() {
    if (!anim) return;
    engine::AnimationState* open = (*anim)[kOpenClip];
    if (!open) return;
    // A playing clip at speed 0 holds its first frame, and Sample applies that pose at once.
    open->speed = 0;
    anim->Rewind(kOpenClip);
    anim->Play(kOpenClip);
    anim->Sample();
}

void UIGiftProgress::SetBoxChecked() {
    ResetGiftBox();
    if (uiCheck) uiCheck->SetActive(true);
}

void UIGiftProgress::Hide() {
    // Otherwise a half-done fill would go on when the object is activated again.
    isActive = false;
    gameObject().SetActive(false);
}
