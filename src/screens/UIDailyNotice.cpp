/*
 * Turns the three buttons into one yes or no answer. The answer travels in the one-shot
 * after-close callback, so nyCallback runs once the closing animation is over.
 */
#include "screens/UIDailyNotice.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"

void UIDailyNotice::Awake() {
    UIDialog::Awake();
    uiLaterBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Later", "UIDailyNotice");
    uiPlayBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Play", "UIDailyNotice");
    uiCloseBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Close", "UIDailyNotice");
    if (uiLaterBtn) uiLaterBtn->onClick.AddListener([this] { OnLaterBtn(); });
    if (uiPlayBtn) uiPlayBtn->onClick.AddListener([this] { OnPlayBtn(); });
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { OnLaterBtn(); });
}

void UIDailyNotice::Answer(bool play) {
    // Close does nothing on a hidden dialog, so a callback set then would wait and fire at some
    // later close.
    if (!IsShow()) return;
    afterCloseCallback = [this, play] {
        if (nyCallback) nyCallback(play);
    };
    Close(true);
}
