/*
 * Shows one promotion picture in a window and opens its address when the picture is pressed. SetAd
 * must come before ShowAdInterstitial, which opens the window and starts LoadPicture; that
 * coroutine reveals the picture and the close button once loading has ended. Closing ends in
 * AfterClose, which announces it and destroys the object, so a window serves until it is closed
 * once. Bound parts may be null and are checked before use.
 */
#include "kit/SelfAdInterstitial.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "kit/KitCover.h"
#include "kit/PubSub.h"
#include "kit/SelfAdPicture.h"
#include "kit/SelfAdWrapper.h"
#include "kit/VantorUtils.h"
#include "services/Utils.h"

namespace VantorSDK {

namespace {

void SetActive(engine::Behaviour* part, bool active) {
    if (part) part->gameObject().SetActive(active);
}

}  // namespace

bool SelfAdInterstitial::IsAnyShowing() {
    // A window that exists but is inactive, itself or through a parent, does not count.
    for (SelfAdInterstitial* window : engine::Engine::Get().FindObjectsOfType<SelfAdInterstitial>())
        if (window->gameObject().activeInHierarchy()) return true;
    return false;
}

void SelfAdInterstitial::Awake() {
    appTagName = SelfAdTagNames();
    engine::GameObject& root = gameObject();
    root.AddComponent<KitCover>();
    uiAdImage = engine::Bind<engine::RawImage>(root, "Frame/Picture", "SelfAdInterstitial");
    uiAdTag = engine::Bind<engine::RawImage>(root, "Frame/Picture/Tag", "SelfAdInterstitial");
    uiCloseBtn = engine::Bind<engine::Button>(root, "Close", "SelfAdInterstitial");
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { Close(); });
    // The same object carries the image and a button, so the path is bound a second time for the
    // button.
    if (auto* picture = engine::Bind<engine::Button>(root, "Frame/Picture", "SelfAdInterstitial"))
        picture->onClick.AddListener([this] { OnAdClick(); });
}

void SelfAdInterstitial::LateUpdate() {
    // Repeated each frame, so the picture follows a change in its parent's size.
    FitInParent(uiAdImage);
    if (VantorGame::Utils::GetPlatform() == engine::RuntimePlatform::Android && state == ReadyState::IDLE &&
        engine::Input::GetKeyDown(engine::Key::Escape))
        Close();
}

void SelfAdInterstitial::AfterClose() {
    // Broadcast before the destruction is requested, so listeners run while the window still
    // exists.
    PubSub::Broadcast(SelfAdWrapper::SELFAD_CLOSED);
    engine::GameObject::Destroy(&gameObject());
}

void SelfAdInterstitial::SetAd(const SelfAdUnit& unit) {
    VantorUtils::Log("SetAd adUnit = " + unit.assetName);
    adUnit = unit;
}

void SelfAdInterstitial::ShowAdInterstitial() {
    // Open at once, covering the table while the picture loads; a dialog binds its parts when it
    // first wakes.
    Show();
    SetActive(uiAdImage, false);
    SetActive(uiCloseBtn, false);
    // A load left over from an earlier call is stopped, or it could reveal its picture and reset
    // loading_ while the new one runs.
    if (loading_) StopCoroutine(loading_);
    loading_ = 0;
    if (adUnit)
        loading_ = StartCoroutine(LoadPicture());
    else
        SetActive(uiCloseBtn, true);
}

engine::Routine SelfAdInterstitial::LoadPicture() {
    // The old texture is dropped first, so after a failed load the image has none and stays hidden
    // below.
    if (uiAdImage) uiAdImage->texture.reset();
    // The image is passed as a weak reference because it may be destroyed during the wait.
    co_await LoadSelfAdPicture(engine::WeakRef<engine::RawImage>(uiAdImage), adUnit->texture);
    ShowRandomTag(uiAdTag, appTagName);
    FitInParent(uiAdImage);
    SetActive(uiAdImage, uiAdImage && uiAdImage->texture);
    // Shown even when no picture arrived, so the window can still be closed.
    SetActive(uiCloseBtn, true);
    loading_ = 0;
}

void SelfAdInterstitial::OnAdClick() {
    VantorUtils::Log("Adsdk adUnitUrl" + (adUnit ? adUnit->url : std::string()));
    if (!adUnit) return;
    PubSub::Broadcast(EVENT_ICON_CLICK, *adUnit);
    VantorUtils::Log("adUnit not is null");
    engine::Application::OpenURL(adUnit->url);
}

}  // namespace VantorSDK
