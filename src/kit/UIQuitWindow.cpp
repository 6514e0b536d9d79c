#include "kit/UIQuitWindow.h"

#include "engine/Application.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "services/MessageDefine.h"

namespace VantorSDK {

void UIQuitWindow::Awake() {
    if (auto* quit = engine::Bind<engine::Button>(gameObject(), "Panel/Quit", "UIQuitWindow"))
        quit->onClick.AddListener([] {
            engine::Messenger::Broadcast(MessageDefine::QUIT_GAME);
            engine::Application::Quit();
        });
    if (auto* cancel = engine::Bind<engine::Button>(gameObject(), "Panel/Cancel", "UIQuitWindow"))
        cancel->onClick.AddListener([this] { Show(false); });
}

}  // namespace VantorSDK
