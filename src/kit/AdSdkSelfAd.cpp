// AdSdk's self-promotion paths: the "own" source, the quit flow and the promotion interstitial.
#include "kit/AdRewardBoard.h"
#include "kit/AdSdk.h"
#include "kit/SelfAd.h"
#include "kit/SelfAdQuitDialog.h"
#include "kit/SelfAdWrapper.h"
#include "kit/UIQuitWindow.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

void AdSdk::StartSelfAd(const AdInitObject& obj) {
    showSelfAd = true;
    auto wrapper = std::make_unique<SelfAdWrapper>();
    // Init runs while the wrapper is still held here, as the move into SetAdList empties the local
    // pointer.
    wrapper->Init(obj.canvasGo.get(), obj.adConfig, obj.gdprConsent, obj.OnAdEvent);
    SetAdList(std::move(wrapper));
}

void AdSdk::ShowSelfAd(const SelfAdIconData& iconData, bool portrait) {
    if (!DogAllows(nullptr)) return;
    // The unit is chosen first; with none fitting the icon and orientation, no source is touched.
    const std::optional<SelfAdUnit> adUnit = SelfAd::Instance()->GetAvaiableAd(iconData, portrait);
    if (!adUnit) return;
    for (const std::unique_ptr<AdBase>& ad : adList)
        if (ad->ToString() == "own") {
            // The cast guards against another source type that calls itself "own"; the search ends
            // at the first such name either way.
            if (auto* own = dynamic_cast<SelfAdWrapper*>(ad.get())) own->ShowInterstitial(adUnit);
            return;
        }
}

void AdSdk::ShowQuit() {
    engine::GameObject* canvas = canvasGo.get();
    // Quitting falls back in steps: the promotion dialog, then the plain window, then sending the
    // app to the back. Without a canvas only the last is left.
    if (showSelfAd && canvas && DogAllows(nullptr))
        if (const std::optional<SelfAdUnit> adUnit =
                SelfAd::Instance()->GetAvaiableAd(std::string("quit"), true)) {
            if (SelfAdQuitDialog* dialog = UIDialog::Create<SelfAdQuitDialog>(canvas, "UIAdQuit")) {
                // Kept as a weak reference for IsShowingQuitDialog, which reads null once the
                // dialog is gone.
                uiQuitDialog = dialog;
                dialog->SetAd(*adUnit);
                dialog->ShowQuitDialog();
                return;
            }
            VantorUtils::Log(
                "AdSdk ShowQuit: the dialog \"UIAdQuit\" cannot be made; the plain window instead");
        }
    if (UIQuitWindow* window = canvas ? UIDialog::Create<UIQuitWindow>(canvas, "UIQuitWindow") : nullptr) {
        window->Show();  // one window per ask: it goes once closed
        return;
    }
    SentToBack();
}

bool AdSdk::IsShowingQuitDialog() const {
    const SelfAdQuitDialog* dialog = uiQuitDialog.get();
    // A dialog that still exists but is inactive counts as not showing.
    return dialog && dialog->gameObject().activeSelf();
}

bool AdSdk::IsShowSelfAd() const {
    return DogAllows(nullptr) && IsAdConfInited() && SelfAd::Instance()->IsShowAd() && IsShowProvider("own");
}

bool AdSdk::IsShowRewardBoard() const {
    // Both must be ready: the promotion data and the board that is built from it.
    return DogAllows(nullptr) && SelfAd::Instance()->inited && IsShowProvider("own") &&
           AdRewardBoard::Instance()->inited;
}

}  // namespace VantorSDK
