/*
 * Runs a dialog's life from show to close. Show activates the object, starts the before step,
 * plays tweens or a chain of clips and ends with the after step; Close plays the way out, shows
 * the son or parent dialog and deactivates the object last. A new show or close first cancels the
 * running animation, so an older one cannot finish on top of it. The callbacks tied to these steps
 * are emptied as they run, so each must be set again for the next time.
 */
#include "screens/UIDialog.h"

#include <algorithm>
#include <memory>

#include "engine/ClipAnimation.h"
#include "engine/Input.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/TemplateProperties.h"
#include "engine/Time.h"
#include "engine/TweenAnimation.h"
#include "screens/UIFloatDialog.h"
#include "services/MessageDefine.h"

namespace {

constexpr const char* kOwner = "UIDialog";

// A "." means the dialog's own object, which the lookup expects as an empty path.
std::string ChildPath(const std::string& path) {
    return path == "." ? std::string() : path;
}

// The first state, in the player's order, whose name passes `matches`; empty when none does.
template <class Matches>
std::string FindState(const engine::ClipAnimation* anim, Matches matches) {
    if (!anim) return {};
    for (const auto& state : anim->states())
        if (matches(state->name())) return state->name();
    return {};
}

// The size test guards the subtraction: a 2-letter name against "_in" would give 2 - 3 and wrap.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The states the show and close chains play.
std::string ShowState(const engine::ClipAnimation* anim) {
    // Accepts "in" anywhere in the name, unlike PlayShowAnimation, which wants the ending "_in":
    // "panel_in_2" matches only here.
    return FindState(anim, [](const std::string& n) { return n.find("in") != std::string::npos; });
}

std::string CloseState(const engine::ClipAnimation* anim) {
    return FindState(anim, [](const std::string& n) { return n.find("out") != std::string::npos; });
}

std::string ClipName(const engine::ClipPtr& clip) {
    return clip ? clip->name : std::string();
}

}  // namespace

void UIDialog::Configure(const engine::TemplateProperties& properties) {
    const auto& paths = properties.Raw("anims");
    // An entry that is not a string is kept as an empty path. Awake turns it into a null
    // animation, which holds its place and is skipped when the clips play.
    if (paths.is_array())
        for (const auto& path : paths) animPaths_.push_back(path.is_string() ? path.get<std::string>() : "");
    animInPath_ = properties.GetString("animIn");
    animOutPath_ = properties.GetString("animOut");
}

void UIDialog::Awake() {
    for (const std::string& path : animPaths_)
        anims.emplace_back(path.empty()
                               ? nullptr
                               : engine::Bind<engine::ClipAnimation>(gameObject(), ChildPath(path), kOwner));
    if (!animInPath_.empty())
        animIn = engine::Bind<engine::TweenAnimation>(gameObject(), ChildPath(animInPath_), kOwner);
    if (!animOutPath_.empty())
        animOut = engine::Bind<engine::TweenAnimation>(gameObject(), ChildPath(animOutPath_), kOwner);
}

void UIDialog::LateUpdate() {
    // A dialog shown in this frame, or one whose floating dialog closed in it, waits for the next
    // press: one press closes one layer.
    const std::int64_t frame = engine::Time::frameCount();
    if (engine::Input::GetKeyDown(engine::Key::Escape) && shownFrame_ != frame && floatClosedFrame_ != frame)
        DoClose();
}

bool UIDialog::IsShow() const {
    return gameObject().activeSelf();
}

bool UIDialog::GetDialogActiveSelf() const {
    return gameObject().activeSelf();
}

// Links both ways. Passing null clears this side only, and a former son keeps its parent link.
void UIDialog::SetSonDialog(UIDialog* son) {
    sonDialog = son;
    if (son) son->parentDialog = this;
}

void UIDialog::SignInFloatSonDialog(UIFloatDialog* floatson) {
    if (!floatson) return;
    floatson->floatParentDialog = this;
    floatSonDialog.emplace_back(floatson);
}

void UIDialog::SignOutFloatSonDialog(UIFloatDialog* floatson) {
    auto found = std::find_if(floatSonDialog.begin(), floatSonDialog.end(),
                              [floatson](const auto& item) { return item.get() == floatson; });
    if (found == floatSonDialog.end()) return;
    floatSonDialog.erase(found);
    // Noted only when the floating dialog was really on the list, for the Escape test in
    // LateUpdate.
    floatClosedFrame_ = engine::Time::frameCount();
}

void UIDialog::Show(bool playAnim) {
    gameObject().SetActive(true);
    shownFrame_ = engine::Time::frameCount();
    // Links left from the last show are dropped before MakeRelationship runs, so a son set before
    // Show is lost.
    sonDialog.reset();
    floatSonDialog.clear();
    MakeRelationship();
    // Stops a close still in progress, whose last step would otherwise hide the dialog just shown.
    CancelAnimations();
    StartBeforeShowStep();
    // Tweens take precedence: with any tweens on animIn, the clips in anims are not played.
    const bool hasTweens = animIn && !animIn->tweens().empty();
    if (!playAnim) {
        if (hasTweens)
            CompleteTagged(animIn.get(), "In");
        else
            PoseShowClipsAtEnd();
        StartAfterShowStep();
    } else if (hasTweens) {
        RestartTagged(animIn.get(), "In", &UIDialog::StartAfterShowStep);
    } else if (!anims.empty()) {
        StartShowChain(0);
    } else {
        StartAfterShowStep();
    }
    // Sent as soon as the animation has been started, without waiting for its end.
    engine::Messenger::Broadcast<engine::GameObject*>(MessageDefine::UI_DIALOG_SHOW, &gameObject());
}

void UIDialog::Close(bool playAnim) {
    // Closing a hidden dialog does nothing, and its callbacks stay set for the next real close.
    if (!gameObject().activeSelf()) return;
    CancelAnimations();
    DoBeforeClose();
    const bool hasTweens = animOut && !animOut->tweens().empty();
    if (!playAnim) {
        if (hasTweens) CompleteTagged(animOut.get(), "Out");
        DoAfterClose();
    } else if (hasTweens) {
        RestartTagged(animOut.get(), "Out", &UIDialog::DoAfterClose);
    } else if (!anims.empty()) {
        // The clips close in reverse of the show order: three of them run as 2, 1, 0.
        StartCloseChain(int(anims.size()) - 1, &UIDialog::DoAfterClose);
    } else {
        DoAfterClose();
    }
}

void UIDialog::DoBeforeClose() {
    // The member is emptied before the call, so a callback may set a new one without having it
    // wiped afterwards.
    if (auto callback = std::exchange(beforeCloseCallback, nullptr)) callback();
    BeforeClose();
}

// A son takes precedence over the parent. The next dialog is shown before this one is hidden, and
// the object is still active while the callback and AfterClose run.
void UIDialog::DoAfterClose() {
    if (UIDialog* son = sonDialog.get())
        son->Show(true);
    else if (UIDialog* parent = parentDialog.get())
        parent->Show(true);
    if (auto callback = std::exchange(afterCloseCallback, nullptr)) callback();
    AfterClose();
    gameObject().SetActive(false);
}

void UIDialog::DoClose() {
    // Floating dialogs that no longer exist are dropped first, so they cannot block the close. One
    // that is still there does.
    std::erase_if(floatSonDialog, [](const auto& item) { return !item; });
    if (floatSonDialog.empty()) Close(true);
}

void UIDialog::JumpTo(UIDialog* targetdialog) {
    DoJumpTo(targetdialog);
}

void UIDialog::DoJumpTo(UIDialog* targetdialog) {
    // Held weakly, as the target may be destroyed while the closing clips play; the jump then
    // shows nothing.
    engine::WeakRef<UIDialog> target = targetdialog;
    JumpToCallback = [target] {
        if (UIDialog* dialog = target.get()) dialog->Show(true);
    };
    CloseToJump(true);
}

// Differs from Close: it plays the clips but not the animOut tweens, skips the before-close step
// and leaves afterCloseCallback set. The son and parent are not shown either, since the target
// takes their place.
void UIDialog::CloseToJump(bool playAnim) {
    CancelAnimations();
    if (playAnim && !anims.empty())
        StartCloseChain(int(anims.size()) - 1, &UIDialog::DoCloseToJump);
    else
        DoCloseToJump();
}

void UIDialog::DoCloseToJump() {
    if (auto callback = std::exchange(JumpToCallback, nullptr)) callback();
    if (auto callback = std::exchange(afterJumpToCallback, nullptr)) callback();
    AfterClose();
    gameObject().SetActive(false);
}

void UIDialog::StartBeforeShowStep() {
    StartCoroutine(BeforeShowStep());
}

void UIDialog::StartAfterShowStep() {
    StartCoroutine(AfterShowStep());
}

// BeforeShow comes a frame after its callback. The two step coroutines are not kept in chain_, so
// CancelAnimations does not stop them.
engine::Routine UIDialog::BeforeShowStep() {
    if (auto callback = std::exchange(beforeShowCallback, nullptr)) callback();
    co_await engine::Wait::Frame();
    BeforeShow();
}

engine::Routine UIDialog::AfterShowStep() {
    if (auto callback = std::exchange(afterShowCallback, nullptr)) callback();
    co_await engine::Wait::Frame();
    AfterShow();
}

// Clip chains and tweens are cancelled differently: the chain's coroutine is stopped, while the
// raised serial makes completions of older tweens count for nothing.
void UIDialog::CancelAnimations() {
    ++animSerial_;
    if (chain_) StopCoroutine(std::exchange(chain_, 0));
}

void UIDialog::StartShowChain(int i) {
    chain_ = StartCoroutine(ShowChain(i));
}

void UIDialog::StartCloseChain(int i, void (UIDialog::*done)()) {
    chain_ = StartCoroutine(CloseChain(i, done));
}

engine::Routine UIDialog::ShowChain(int i) {
    for (int k = i; k < int(anims.size()); ++k) {
        engine::ClipAnimation* anim = anims[size_t(k)].get();
        if (!anim) continue;
        co_await PlayState(anim, ShowState(anim), nullptr);
    }
    // Cleared before the next step, so a cancel called from there does not try to stop the
    // coroutine it is running in.
    chain_ = 0;
    StartAfterShowStep();
}

engine::Routine UIDialog::CloseChain(int i, void (UIDialog::*done)()) {
    // The start index is clamped to the last clip, and null entries are passed over.
    for (int k = std::min(i, int(anims.size()) - 1); k >= 0; --k) {
        engine::ClipAnimation* anim = anims[size_t(k)].get();
        if (!anim) continue;
        co_await PlayState(anim, CloseState(anim), nullptr);
    }
    chain_ = 0;
    if (i >= 0) (this->*done)();
}

engine::Routine UIDialog::PlayState(engine::WeakRef<engine::ClipAnimation> anim, std::string stateName,
                                    Callback afterPlay) {
    // Stays 0 when the player or the state is missing: the wait is then for 0 seconds and
    // afterPlay still runs, so a chain goes on. With speed set to 1, the clip's length is the time
    // to wait.
    float seconds = 0;
    if (engine::ClipAnimation* player = anim.get(); player && !stateName.empty()) {
        if (engine::AnimationState* state = (*player)[stateName]) {
            state->SetTime(0);
            state->speed = 1;
            player->Play(stateName);
            seconds = state->length();
        }
    }
    co_await engine::Wait::Seconds(seconds);
    if (afterPlay) afterPlay();
}

void UIDialog::PoseShowClipsAtEnd() {
    for (const auto& ref : anims) {
        engine::ClipAnimation* anim = ref.get();
        engine::AnimationState* state = anim ? (*anim)[ShowState(anim)] : nullptr;
        if (!state) continue;
        anim->Stop();
        state->SetNormalizedTime(1);
        state->Sample(anim->gameObject());
        // Sampling has already posed the object at the clip's end, so the state can go back to its
        // start for the next play.
        state->SetTime(0);
    }
}

void UIDialog::RestartTagged(engine::TweenAnimation* tweens, const char* id, void (UIDialog::*done)()) {
    auto pending = std::make_shared<int>(0);
    // Counted before any tween starts, so one that finishes at once cannot bring the count to zero
    // early. Three tweens count 3, 2, 1, 0, and the last one calls done.
    for (const auto& tween : tweens->tweens())
        if (tween && tween->id() == id) ++*pending;
    engine::WeakRef<UIDialog> self = this;
    const unsigned serial = animSerial_;
    for (const auto& tween : tweens->tweens()) {
        if (!tween || tween->id() != id) continue;
        tween->OnComplete([self, serial, pending, done] {
            UIDialog* dialog = self.get();
            // The serial is tested before the count is lowered, so a completion from a cancelled
            // run neither counts nor calls done.
            if (dialog && dialog->animSerial_ == serial && --*pending == 0) (dialog->*done)();
        });
        tween->Restart();
    }
}

void UIDialog::CompleteTagged(engine::TweenAnimation* tweens, const char* id) {
    for (const auto& tween : tweens->tweens()) {
        if (!tween || tween->id() != id) continue;
        // Removes the handler of an earlier animated run; the caller takes the next step itself.
        tween->OnComplete(nullptr);
        tween->Restart();
        tween->Complete();
    }
}

// When no state name ends in "_in", nothing plays but afterPlay still runs, as with the other Play
// methods here.
void UIDialog::PlayShowAnimation(engine::ClipAnimation* anim, Callback afterPlay) {
    StartCoroutine(PlayState(anim, FindState(anim, [](const std::string& n) { return EndsWith(n, "_in"); }),
                             std::move(afterPlay)));
}

void UIDialog::PlayHideAnimation(engine::ClipAnimation* anim, Callback afterPlay) {
    StartCoroutine(PlayState(anim, FindState(anim, [](const std::string& n) { return EndsWith(n, "_out"); }),
                             std::move(afterPlay)));
}

void UIDialog::PlayAnimation(engine::ClipAnimation* anim, Callback afterPlay) {
    StartCoroutine(PlayState(anim, anim ? ClipName(anim->clip()) : std::string(), std::move(afterPlay)));
}

void UIDialog::PlayAnimationByName(engine::ClipAnimation* anim, std::string name, Callback afterPlay) {
    StartCoroutine(PlayState(anim, std::move(name), std::move(afterPlay)));
}

void UIDialog::PlayAnimationByIndex(engine::ClipAnimation* anim, int index, Callback afterPlay) {
    std::string name;
    // An index out of range leaves the name empty, which PlayState takes as nothing to play.
    if (anim && index >= 0 && index < int(anim->states().size()))
        name = anim->states()[size_t(index)]->name();
    StartCoroutine(PlayState(anim, std::move(name), std::move(afterPlay)));
}

void UIDialog::PlayAnimationByClip(engine::ClipAnimation* anim, const engine::AnimationClip* clip,
                                   Callback afterPlay) {
    std::string name;
    if (anim)
        for (const auto& state : anim->states())
            if (state->clip().get() == clip) name = state->name();
    StartCoroutine(PlayState(anim, std::move(name), std::move(afterPlay)));
}

// Only the clip's name is taken from the list; the player must have a state of that name for
// anything to play.
void UIDialog::PlayFristAnimation(engine::ClipAnimation* anim, const std::vector<engine::ClipPtr>& clips,
                                  Callback afterPlay) {
    StartCoroutine(
        PlayState(anim, clips.empty() ? std::string() : ClipName(clips.front()), std::move(afterPlay)));
}

void UIDialog::PlayLastAnimation(engine::ClipAnimation* anim, const std::vector<engine::ClipPtr>& clips,
                                 Callback afterPlay) {
    StartCoroutine(
        PlayState(anim, clips.empty() ? std::string() : ClipName(clips.back()), std::move(afterPlay)));
}

// Gives the last valid index, not the count: 3 states give 2, and no states or no player give -1.
int UIDialog::GetAnimationClipsLength(engine::ClipAnimation* anim) const {
    return anim ? int(anim->states().size()) - 1 : -1;
}
