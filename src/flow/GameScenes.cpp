#include "flow/GameScenes.h"

#include <initializer_list>
#include <memory>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Messenger.h"
#include "engine/Template.h"
#include "flow/DeviceEvent.h"
#include "flow/GameControl.h"
#include "flow/GameShortcuts.h"
#include "flow/TableKeyboard.h"
#include "flow/UIControl.h"
#include "flow/UILoadingScene.h"
#include "kit/AdInit.h"
#include "kit/UIGDPRConfirmDialog.h"
#include "kit/UILoadingAds.h"
#include "kit/UIQuitWindow.h"
#include "kit/UITipRate.h"
#include "screens/ScreenComponents.h"
#include "services/MessageDefine.h"
#include "table/TableComponents.h"

namespace {

// The templates the game cannot run without: the scenes, the cards and piles, and every screen
// the controllers bind when the main scene starts and use unchecked. Any other (the hint, the top
// bar, the magic wand, the daily notice, the rating tip, the effects) is left out when damaged.
constexpr const char* kRequiredTemplates[] = {
    "Prefabs/LoadingScene",
    "Prefabs/MainScene",
    "Prefabs/MainUI",
    "Prefabs/CardBase",
    "Prefabs/CardSlot",
    "Prefabs/CardDeck",
    "Prefabs/CardDraw",
    "Prefabs/CardSite",
    "Prefabs/CardAnchor",
    "Prefabs/Screens/Alert",
    "Prefabs/Screens/AutoComplete",
    "Prefabs/Screens/BottomLandscape",
    "Prefabs/Screens/BottomPortrait",
    "Prefabs/Screens/FetchMagicWand",
    "Prefabs/Screens/GameWin",
    "Prefabs/Screens/MagicWandReward",
    "Prefabs/Screens/MessageBox",
    "Prefabs/Screens/MessageBoxNY",
    "Prefabs/Screens/MessageBoxYN",
    "Prefabs/Screens/RateBox",
    "Prefabs/Screens/StatisticsLandscape",
    "Prefabs/Screens/StatisticsPortrait",
    "Prefabs/Screens/TipInvite",
    "Prefabs/Screens/TipQuit",
};

// Builds the templates of a scene in order; the first that cannot be built ends the program.
void BuildScene(std::initializer_list<const char*> templates) {
    for (const char* path : templates) {
        if (engine::Templates::Instantiate(path)) continue;
        engine::Debug::LogError(std::string("The scene cannot be built without '") + path +
                                "'; the game ends");
        engine::Application::Quit();
        return;
    }
}

}  // namespace

void RegisterGameComponents() {
    RegisterTableComponents();
    RegisterScreenComponents();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.RegisterType<UILoadingScene>("UILoadingScene");
    registry.RegisterType<GameControl>("GameControl");
    registry.RegisterType<UIControl>("UIControl");
    registry.RegisterType<DeviceEvent>("DeviceEvent");
    registry.RegisterType<GameShortcuts>("GameShortcuts");
    registry.RegisterType<TableKeyboard>("TableKeyboard");
    registry.RegisterType<VantorSDK::UIQuitWindow>("UIQuitWindow");
    registry.RegisterType<AdInit>("AdInit");
    registry.RegisterType<UILoadingAds>("UILoadingAds");
    registry.RegisterType<VantorSDK::UITipRate>("UITipRate");
    registry.RegisterType<VantorSDK::UIRate>("UIRate");
    registry.RegisterType<VantorSDK::UIGDPRConfirmDialog>("UIGDPRConfirmDialog");
}

void RegisterGameScenes(engine::SceneManager& scenes) {
    RegisterGameComponents();
    scenes.Register("LoadingScene", [](engine::Scene&) { BuildScene({"Prefabs/LoadingScene"}); });
    // The user interface first: the game controller binds to it when it is created.
    scenes.Register("MainScene", [](engine::Scene&) { BuildScene({"Prefabs/MainUI", "Prefabs/MainScene"}); });
}

std::vector<std::string> CheckRequiredTemplates(engine::Platform& platform, const std::string& assetsPath) {
    engine::EngineOptions options;
    options.assetsPath = assetsPath;
    engine::Engine checking(platform, options);
    RegisterGameComponents();
    for (const std::string& fault : engine::Templates::ValidateAll()) engine::Debug::LogError(fault);
    std::vector<std::string> faults;
    for (const char* path : kRequiredTemplates) {
        const std::vector<std::string> found = engine::Templates::Validate(path);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

void OpenScreenOnFirstDeal(const std::string& name) {
    auto opened = std::make_shared<bool>(false);
    engine::Messenger::AddListener(MessageDefine::START_GAME, [name, opened] {
        if (*opened || !UIControl::uiControl) return;
        *opened = true;
        if (!UIControl::uiControl->OpenScreen(name))
            engine::Debug::LogError("--screen: no screen named '" + name + "' opens by itself");
    });
}
