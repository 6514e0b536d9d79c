/*
 * Runs the plain quit window and remembers which one is showing. AfterShow records the window and
 * its opening frame, IsShowing reads that shared reference, and AfterClose clears it before
 * destroying the object.
 */
#include "kit/UIQuitWindow.h"

#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "kit/AdSdk.h"

namespace VantorSDK {

void UIQuitWindow::Awake() {
    if (auto* exit = engine::Bind<engine::Button>(gameObject(), "Panel/Exit", "UIQuitWindow"))
        exit->onClick.AddListener([this] { Exit(); });
    if (auto* cancel = engine::Bind<engine::Button>(gameObject(), "Panel/Cancel", "UIQuitWindow"))
        cancel->onClick.AddListener([this] { Close(); });
}

void UIQuitWindow::AfterShow() {
    showing_ = this;
    shownFrame_ = engine::Time::frameCount();
}

void UIQuitWindow::AfterClose() {
    // A newer window may have taken the reference meanwhile, and its entry must survive.
    if (showing_.get() == this) showing_ = nullptr;
    engine::GameObject::Destroy(&gameObject());
}

void UIQuitWindow::LateUpdate() {
    // The key press that opened the window still reads as down in that frame and would close it
    // again at once.
    if (engine::Input::GetKeyDown(engine::Key::Escape) && shownFrame_ != engine::Time::frameCount() &&
        GetDialogActiveSelf())
        Close();
}

void UIQuitWindow::Exit() {
    Close();
    if (AdSdk* sdk = AdSdk::Instance()) sdk->SentToBack();
}

bool UIQuitWindow::IsShowing() {
    const UIQuitWindow* window = showing_.get();
    return window && window->GetDialogActiveSelf();
}

}  // namespace VantorSDK
