/*
 * Wires two optional buttons, one to leave the game and one to close the dialog.
 */
#include "screens/UITipQuit.h"

#include "engine/Application.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "services/MessageDefine.h"

void UITipQuit::Awake() {
    UIDialog::Awake();
    if (auto* quit = engine::Bind<engine::Button>(gameObject(), "Panel/Quit", "UITipQuit"))
        quit->onClick.AddListener([this] { QuitGame(); });
    if (auto* cancel = engine::Bind<engine::Button>(gameObject(), "Panel/Cancel", "UITipQuit"))
        cancel->onClick.AddListener([this] { DoClose(); });
}

void UITipQuit::QuitGame() {
    // The broadcast comes before Quit, so that listeners hear of the end while the program still
    // runs.
    engine::Messenger::Broadcast(MessageDefine::QUIT_GAME);
    Close(true);
    engine::Application::Quit();
}
