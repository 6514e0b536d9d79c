#include "screens/UIDailyNotice.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"

void UIDailyNotice::Awake() {
    uiPlayBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Play", "UIDailyNotice");
    uiCloseBtn = engine::Bind<engine::Button>(gameObject(), "Panel/Close", "UIDailyNotice");
    if (uiPlayBtn) uiPlayBtn->onClick.AddListener([this] { OnPlayBtn(); });
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { OnLaterBtn(); });
}

void UIDailyNotice::Answer(bool play) {
    Show(false);
    if (nyCallback) nyCallback(play);
}
