#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "kit/UIDialog.h"
#include "services/TeskGameObject.h"

namespace engine {
class ClipAnimation;
class TweenAnimation;
}  // namespace engine
class UIFloatDialog;

// Base of every screen that opens over the table and closes again: one-shot callbacks around
// showing and closing, show/close animations ("In"/"Out" tweens or a chain of clip players),
// hand-over to a son or parent dialog, jumps, floating dialogs, and the back key (Escape).
//
// A template declares the animations as properties of the dialog's component, as child paths
// ("." is the dialog's own object), resolved in Awake; a path that is not there is a bind error:
//   {"type": "UIOption",
//    "anims": ["Panel", "", "Panel/Stars"],  ClipAnimation players, "" an empty entry
//    "animIn": ".",                          TweenAnimation whose "In" tweens show the dialog
//    "animOut": "."}                         TweenAnimation whose "Out" tweens close it
// Each key is optional. The show animation ends when every "In" tween has completed (the close
// animation likewise with "Out"); keep autoKill off (the default) so the tweens can restart.
//
// Ready-made show/close animation, a clip pair: a ClipAnimation on the dialog's root with
//   {"type": "ClipAnimation", "clips": ["AM_Dialog_in", "AM_Dialog_out"]}
// and "anims": ["."] on the dialog. "AM_Dialog_in" fades the root's CanvasGroup (give the root a
// {"type": "CanvasGroup"}, so the dim backdrop and the panel fade in) and scales the child "Panel"
// from 0.8 to 1 over 0.2 s; "AM_Dialog_out" plays it back in 0.15 s.
// The same as tweens, when the whole dialog may scale (the dim scales with it):
//   {"type": "TweenAnimation", "tweens": [
//     {"id": "In", "kind": "scale", "from": 0.8, "to": 1, "duration": 0.2, "ease": "OutBack"},
//     {"id": "Out", "kind": "scale", "from": 1, "to": 0.8, "duration": 0.15, "ease": "InQuad"}]}
// with "animIn": ".", "animOut": ".".
//
// A screen that overrides Configure, Awake or LateUpdate calls the base's first.
class UIDialog : public TeskGameObject {
  public:
    using Callback = std::function<void()>;

    // Entries may be empty.
    std::vector<engine::WeakRef<engine::ClipAnimation>> anims;
    engine::WeakRef<engine::TweenAnimation> animIn;
    engine::WeakRef<engine::TweenAnimation> animOut;
    engine::WeakRef<UIDialog> parentDialog;
    engine::WeakRef<UIDialog> sonDialog;
    std::vector<engine::WeakRef<UIFloatDialog>> floatSonDialog;
    Callback JumpToCallback;

    // One-shot: each runs once and is then cleared.
    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback beforeCloseCallback;
    Callback afterCloseCallback;
    Callback afterJumpToCallback;

    // Makes a screen from the template "Prefabs/" + name (the type's name when empty) under parent.
    template <class T>
    static T* Create(engine::GameObject* parent, std::string name = {});

    bool IsShow() const;
    bool GetDialogActiveSelf() const;
    void SetSonDialog(UIDialog* son);
    const std::vector<engine::WeakRef<UIFloatDialog>>& GetFloatSonDialog() const { return floatSonDialog; }
    void ClearFloatSonDialog() { floatSonDialog.clear(); }
    void JumpTo(UIDialog* targetdialog);

    virtual void SignInFloatSonDialog(UIFloatDialog* floatson);
    virtual void SignOutFloatSonDialog(UIFloatDialog* floatson);
    virtual void MakeRelationship() {}
    virtual void Show(bool playAnim);
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void Close(bool playAnim);
    virtual void DoBeforeClose();
    virtual void DoAfterClose();
    virtual void BeforeClose() {}
    virtual void AfterClose() {}
    virtual void DoClose();
    virtual void DoJumpTo(UIDialog* targetdialog);
    virtual void CloseToJump(bool playAnim);
    virtual void DoCloseToJump();

    virtual void PlayShowAnimation(engine::ClipAnimation* anim, Callback afterPlay);
    virtual void PlayHideAnimation(engine::ClipAnimation* anim, Callback afterPlay);
    virtual void PlayAnimation(engine::ClipAnimation* anim, Callback afterPlay);
    virtual void PlayAnimationByName(engine::ClipAnimation* anim, std::string name, Callback afterPlay);
    virtual void PlayAnimationByIndex(engine::ClipAnimation* anim, int index, Callback afterPlay);
    virtual void PlayAnimationByClip(engine::ClipAnimation* anim, const engine::AnimationClip* clip,
                                     Callback afterPlay);
    virtual void PlayFristAnimation(engine::ClipAnimation* anim, const std::vector<engine::ClipPtr>& clips,
                                    Callback afterPlay);
    virtual void PlayLastAnimation(engine::ClipAnimation* anim, const std::vector<engine::ClipPtr>& clips,
                                   Callback afterPlay);
    virtual int GetAnimationClipsLength(engine::ClipAnimation* anim) const;

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    void LateUpdate() override;

  protected:
    void StartBeforeShowStep();
    void StartAfterShowStep();
    // The clip chains: show from index i upwards, close from index i downwards; each replaces a
    // chain still running. The close chain ends in `done`.
    void StartShowChain(int i);
    void StartCloseChain(int i, void (UIDialog::*done)());
    // Stops what a previous show or close left running.
    void CancelAnimations();
    // Poses every clip player as its show state leaves it (a show without animation).
    void PoseShowClipsAtEnd();

  private:
    engine::Routine BeforeShowStep();
    engine::Routine AfterShowStep();
    engine::Routine ShowChain(int i);
    engine::Routine CloseChain(int i, void (UIDialog::*done)());
    engine::Routine PlayState(engine::WeakRef<engine::ClipAnimation> anim, std::string stateName,
                              Callback afterPlay);
    // Restarts the tweens of `tweens` tagged id; `done` runs once all of them have completed.
    void RestartTagged(engine::TweenAnimation* tweens, const char* id, void (UIDialog::*done)());
    void CompleteTagged(engine::TweenAnimation* tweens, const char* id);

    std::vector<std::string> animPaths_;
    std::string animInPath_;
    std::string animOutPath_;
    unsigned animSerial_ = 0;  // a tween completion of an older show or close is ignored
    engine::RoutineId chain_ = 0;
    std::int64_t shownFrame_ = -1;
    std::int64_t floatClosedFrame_ = -1;
};

template <class T>
T* UIDialog::Create(engine::GameObject* parent, std::string name) {
    engine::GameObject* made = VantorSDK::InstantiateDialog(parent, std::move(name), typeid(T));
    return made ? engine::Bind<T>(*made, "", "UIDialog::Create") : nullptr;
}
