#include "flow/GameScenes.h"

#include "engine/ComponentRegistry.h"
#include "engine/Template.h"
#include "flow/DeviceEvent.h"
#include "flow/GameControl.h"
#include "flow/GameShortcuts.h"
#include "flow/UIControl.h"
#include "flow/UILoadingScene.h"
#include "kit/UIQuitWindow.h"
#include "screens/ScreenComponents.h"
#include "table/TableComponents.h"

void RegisterGameComponents() {
    RegisterTableComponents();
    RegisterScreenComponents();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.RegisterType<UILoadingScene>("UILoadingScene");
    registry.RegisterType<GameControl>("GameControl");
    registry.RegisterType<UIControl>("UIControl");
    registry.RegisterType<DeviceEvent>("DeviceEvent");
    registry.RegisterType<GameShortcuts>("GameShortcuts");
    registry.RegisterType<VantorSDK::UIQuitWindow>("UIQuitWindow");
}

void RegisterGameScenes(engine::SceneManager& scenes) {
    RegisterGameComponents();
    scenes.Register("LoadingScene", [](engine::Scene&) { engine::Templates::Instantiate("Prefabs/LoadingScene"); });
    // The user interface first: the game controller binds to it when it is created.
    scenes.Register("MainScene", [](engine::Scene&) {
        engine::Templates::Instantiate("Prefabs/MainUI");
        engine::Templates::Instantiate("Prefabs/MainScene");
    });
}
