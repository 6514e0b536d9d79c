#include "kit/UIQuitWindow.h"

#include "engine/Application.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"

namespace VantorSDK {

void UIQuitWindow::Awake() {
    if (auto* quit = engine::Bind<engine::Button>(gameObject(), "Panel/Quit", "UIQuitWindow"))
        quit->onClick.AddListener([] {
            engine::Messenger::Broadcast("quit_game");
            engine::Application::Quit();
        });
    if (auto* cancel = engine::Bind<engine::Button>(gameObject(), "Panel/Cancel", "UIQuitWindow"))
        cancel->onClick.AddListener([this] { Show(false); });
}

}  // namespace VantorSDK
