/*
 * Runs the quit dialog that carries a promoted picture. SetAd stores the unit, then ShowQuitDialog
 * opens the dialog with the picture frame hidden and starts the load, and the frame appears when a
 * texture has arrived. The buttons end in the base class's Close, whose AfterClose hook destroys
 * the object, so a new dialog is needed for another showing.
 */
#include "kit/SelfAdQuitDialog.h"

#include "engine/Application.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "kit/AdSdk.h"
#include "kit/SelfAdPicture.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

void SelfAdQuitDialog::Awake() {
    appTagName = SelfAdTagNames();
    engine::GameObject& root = gameObject();
    uiChild = engine::BindObject(root, "Panel/Frame", "SelfAdQuitDialog");
    uiAdImage = engine::Bind<engine::RawImage>(root, "Panel/Frame/Picture", "SelfAdQuitDialog");
    uiCloseBtn = engine::Bind<engine::Button>(root, "Panel/Close", "SelfAdQuitDialog");
    uiMoreBtn = engine::Bind<engine::Button>(root, "Panel/More", "SelfAdQuitDialog");
    uiExitBtn = engine::Bind<engine::Button>(root, "Panel/Exit", "SelfAdQuitDialog");
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { onCancelBtn(); });
    if (uiMoreBtn) uiMoreBtn->onClick.AddListener([this] { onCancelBtn(); });
    if (uiExitBtn) uiExitBtn->onClick.AddListener([this] { OnExitBtn(); });
    if (auto* picture = engine::Bind<engine::Button>(root, "Panel/Frame/Picture", "SelfAdQuitDialog"))
        picture->onClick.AddListener([this] { OnAdClick(); });
}

void SelfAdQuitDialog::LateUpdate() {
    // Refits every frame, so the picture follows a change in the parent's rectangle, such as after
    // a layout change.
    FitInParent(uiAdImage);
}

void SelfAdQuitDialog::AfterClose() {
    engine::GameObject::Destroy(&gameObject());
}

void SelfAdQuitDialog::SetAd(const SelfAdUnit& unit) {
    VantorUtils::Log("SetAd adUnit = " + unit.assetName);
    adUnit = unit;
}

void SelfAdQuitDialog::ShowQuitDialog() {
    // Shown first: a dialog binds its parts when it first wakes.
    Show();
    // Hides the frame until the load ends. Without a stored unit it stays hidden and the dialog
    // still offers its buttons.
    if (uiChild) uiChild->SetActive(false);
    if (adUnit) StartCoroutine(LoadPicture());
}

engine::Routine SelfAdQuitDialog::LoadPicture() {
    // The load holds the image weakly, as the dialog can be closed and destroyed while the file is
    // being read.
    co_await LoadSelfAdPicture(engine::WeakRef<engine::RawImage>(uiAdImage), adUnit->texture);
    if (!uiAdImage || !uiAdImage->texture) VantorUtils::Log("SelfAdQuitDialog the picture cannot be shown");
    FitInParent(uiAdImage);
    // A failed load leaves no texture, so the frame stays hidden instead of showing an empty
    // picture.
    if (uiChild) uiChild->SetActive(uiAdImage && uiAdImage->texture);
}

void SelfAdQuitDialog::OnExitBtn() {
    Close();
    AdSdk::Instance()->SentToBack();
}

void SelfAdQuitDialog::OnAdClick() {
    if (adUnit) engine::Application::OpenURL(adUnit->url);
}

}  // namespace VantorSDK
