/*
 * Shows and closes a floating dialog with its clip players and destroys its object at the end of
 * either way out, a plain close or a jump. Both ways sign out of the dialog below; a jump also
 * closes the floating siblings and passes the target on through JumpToCallback.
 */
#include "screens/UIFloatDialog.h"

#include <utility>

void UIFloatDialog::Show(bool playAnim) {
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
    sonDialog.reset();
    floatSonDialog.clear();
    MakeRelationship();
    CancelAnimations();
    StartBeforeShowStep();
    if (playAnim && !anims.empty()) {
        StartShowChain(0);
    } else {
        // With playAnim set, this branch means there are no clip players, so nothing needs posing.
        if (!playAnim) PoseShowClipsAtEnd();
        StartAfterShowStep();
    }
}

void UIFloatDialog::Close(bool playAnim) {
    SignOut();
    CancelAnimations();
    DoBeforeClose();
    if (playAnim && !anims.empty())
        StartCloseChain(int(anims.size()) - 1, &UIDialog::DoAfterClose);
    else
        DoAfterClose();
}

void UIFloatDialog::DoAfterClose() {
    // Emptying the member before the call keeps the callback one-shot, even if it sets a new one.
    if (auto callback = std::exchange(afterCloseCallback, nullptr)) callback();
    AfterClose();
    engine::GameObject::Destroy(&gameObject());
}

void UIFloatDialog::DoJumpTo(UIDialog* targetdialog) {
    CloseFloatBrotherDialogToJump(targetdialog);
}

void UIFloatDialog::CloseFloatBrotherDialogToJump(UIDialog* targetdialog) {
    UIDialog* parent = floatParentDialog.get();
    if (!parent) return;
    engine::WeakRef<UIDialog> below = parent;
    engine::WeakRef<UIDialog> target = targetdialog;
    // Runs from DoCloseToJump, possibly after a closing animation, so both dialogs are held weakly
    // and looked up again then.
    JumpToCallback = [below, target] {
        if (UIDialog* dialog = below.get()) dialog->DoJumpTo(target.get());
    };
    // A sibling closed at once signs out at the visited position; the walk goes on below it.
    const auto& brothers = parent->GetFloatSonDialog();
    for (int i = int(brothers.size()) - 1; i >= 0; --i) {
        // Closing a sibling can shrink the list by more than one entry, which may leave i past its
        // end.
        if (i >= int(brothers.size())) continue;
        if (UIFloatDialog* item = brothers[size_t(i)].get()) item->CloseToJump(item == this);
    }
}

void UIFloatDialog::DoCloseToJump() {
    SignOut();
    if (auto callback = std::exchange(JumpToCallback, nullptr)) callback();
    if (auto callback = std::exchange(afterJumpToCallback, nullptr)) callback();
    AfterClose();
    engine::GameObject::Destroy(&gameObject());
}

void UIFloatDialog::SignOut() {
    if (UIDialog* parent = floatParentDialog.get()) parent->SignOutFloatSonDialog(this);
}
