#pragma once
#include "screens/UIDialog.h"

// A dialog floating over another one: drawn in front when shown, destroyed when it closes, and
// signed in to the dialog below it (SignInFloatSonDialog) so that dialog ignores the back key
// while it is open.
class UIFloatDialog : public UIDialog {
  public:
    engine::WeakRef<UIDialog> floatParentDialog;

    void SignInFloatParentDialog(UIDialog* parent) { floatParentDialog = parent; }
    // Closes this dialog with animation and its floating siblings at once, then jumps the dialog
    // below to the target.
    void CloseFloatBrotherDialogToJump(UIDialog* targetdialog);

    void MakeRelationship() override {}
    void Show(bool playAnim) override;
    void Close(bool playAnim) override;
    void DoAfterClose() override;
    void DoJumpTo(UIDialog* targetdialog) override;
    void DoCloseToJump() override;

  private:
    void SignOut();
};
