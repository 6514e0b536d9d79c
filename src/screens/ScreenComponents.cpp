#include "screens/ScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/LocalizedText.h"
#include "screens/ScaleParticles.h"
#include "screens/ScrollPage.h"
#include "screens/ShowFPS.h"
#include "screens/UIRenderQueue.h"
#include "screens/UIDialogClips.h"
#include "screens/VerticalScrollControl.h"
#include "screens/UIBottom.h"
#include "screens/UIGameTipBox.h"
#include "screens/UITop.h"
#include "screens/UIHint.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIGameWin.h"
#include "screens/UIDailyNotice.h"
#include "screens/UIAlert.h"
#include "screens/UIMessageBoxNY.h"

void RegisterScreenComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.RegisterType<LocalizedText>("LocalizedText");
    registry.RegisterType<ScrollPage>("ScrollPage");
    registry.RegisterType<VerticalScrollControl>("VerticalScrollControl");
    registry.RegisterType<ShowFPS>("ShowFPS");
    registry.RegisterType<ScaleParticles>("ScaleParticles");
    registry.RegisterType<UIRenderQueue>("UIRenderQueue");
    AddDialogClips();
    registry.RegisterType<UIBottom>("UIBottom");
    registry.RegisterType<UIGameTipBox>("UIGameTipBox");
    registry.RegisterType<UITop>("UITop");
    registry.RegisterType<UIHint>("UIHint");
    registry.RegisterType<UIAutoComplete>("UIAutoComplete");
    registry.RegisterType<UIGameWin>("UIGameWin");
    registry.RegisterType<UIDailyNotice>("UIDailyNotice");
    registry.RegisterType<UIAlert>("UIAlert");
    registry.RegisterType<UIMessageBoxNY>("UIMessageBoxNY");
}
