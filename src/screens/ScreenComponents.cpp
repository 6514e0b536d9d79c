/*
 * Ties each screen component class to a string in the component registry, so that a component can
 * be referred to by text instead of by its C++ type. The single function is a straight run without
 * branches: it fetches the registry once, passes it one class and one string at a time, and calls
 * six functions from other headers between those lines. In the lines here the string spells the
 * class name exactly. No state is kept in this code; the results live in the registry and in
 * whatever those six functions change.
 */
#include "screens/ScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "kit/SelfAdComponents.h"
#include "screens/BarClips.h"
#include "screens/DailyClips.h"
#include "screens/GiftClips.h"
#include "screens/LocalizedText.h"
#include "screens/MagicWandClips.h"
#include "screens/ScaleParticles.h"
#include "screens/ScrollPage.h"
#include "screens/ShowFPS.h"
#include "screens/UIAlert.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIBackdrop.h"
#include "screens/UIBackdropItem.h"
#include "screens/UIBottom.h"
#include "screens/UIBusyMark.h"
#include "screens/UICardBack.h"
#include "screens/UICardBackItem.h"
#include "screens/UICardFront.h"
#include "screens/UIDaily.h"
#include "screens/UIDaily2.h"
#include "screens/UIDaily2Item.h"
#include "screens/UIDaily3.h"
#include "screens/UIDaily30GetCrown.h"
#include "screens/UIDaily30GetMedal.h"
#include "screens/UIDaily3HistoryItem.h"
#include "screens/UIDaily3Item.h"
#include "screens/UIDailyInfo.h"
#include "screens/UIDailyNotice.h"
#include "screens/UIDate.h"
#include "screens/UIDialogClips.h"
#include "screens/UIFetchMagicWand.h"
#include "screens/UIGameTipBox.h"
#include "screens/UIGameWin.h"
#include "screens/UIGetCrown.h"
#include "screens/UIGiftGet.h"
#include "screens/UIGiftProgress.h"
#include "screens/UIHint.h"
#include "screens/UILanguageItem.h"
#include "screens/UIMagicWand.h"
#include "screens/UIMagicWandButton.h"
#include "screens/UIMagicWandReward.h"
#include "screens/UIMessageBox.h"
#include "screens/UIMessageBoxNY.h"
#include "screens/UINoWinningMoves.h"
#include "screens/UIOption.h"
#include "screens/UIRateBox.h"
#include "screens/UIRateTipBox.h"
#include "screens/UIRenderQueue.h"
#include "screens/UISelectLanguage.h"
#include "screens/UIStatistics.h"
#include "screens/UITipInvite.h"
#include "screens/UITipQuit.h"
#include "screens/UITop.h"
#include "screens/VerticalScrollControl.h"

// To add a component, include its header above and add one line here. The compiler checks the
// template argument but not the string: a class renamed in its header breaks the build at this
// point, while a misspelt string still compiles. When a class is renamed, decide on the string as
// well, because anything that refers to the component by text depends on it.
void RegisterScreenComponents() {
    // Bound as a reference, so the lines below fill the shared registry itself and not a local
    // copy.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.RegisterType<LocalizedText>("LocalizedText");
    registry.RegisterType<ScrollPage>("ScrollPage");
    registry.RegisterType<VerticalScrollControl>("VerticalScrollControl");
    registry.RegisterType<ShowFPS>("ShowFPS");
    registry.RegisterType<ScaleParticles>("ScaleParticles");
    registry.RegisterType<UIRenderQueue>("UIRenderQueue");
    // The five clip functions called in this list take no argument and return nothing that is
    // used, so they do not depend on the local registry reference.
    AddDialogClips();
    // This call also gets no registry passed in, so the types it registers do not show up in this
    // list and have to be looked up in its own source.
    VantorSDK::RegisterSelfAdComponents();
    registry.RegisterType<UIBottom>("UIBottom");
    registry.RegisterType<UIGameTipBox>("UIGameTipBox");
    registry.RegisterType<UITop>("UITop");
    registry.RegisterType<UIHint>("UIHint");
    registry.RegisterType<UIAutoComplete>("UIAutoComplete");
    registry.RegisterType<UINoWinningMoves>("UINoWinningMoves");
    registry.RegisterType<UIBusyMark>("UIBusyMark");
    registry.RegisterType<UIMagicWandButton>("UIMagicWandButton");
    AddBarClips();
    registry.RegisterType<UIGameWin>("UIGameWin");
    registry.RegisterType<UIGiftProgress>("UIGiftProgress");
    registry.RegisterType<UIGiftGet>("UIGiftGet");
    AddGiftClips();
    registry.RegisterType<UIDailyNotice>("UIDailyNotice");
    registry.RegisterType<UIDaily>("UIDaily");
    registry.RegisterType<UIDate>("UIDate");
    registry.RegisterType<UIDailyInfo>("UIDailyInfo");
    registry.RegisterType<UIDaily30GetCrown>("UIDaily30GetCrown");
    registry.RegisterType<UIDaily30GetMedal>("UIDaily30GetMedal");
    registry.RegisterType<UIGetCrown>("UIGetCrown");
    registry.RegisterType<UIDaily3>("UIDaily3");
    // One call covers one type only. A screen and the item types that share its prefix, as with
    // UIDaily3, UIDaily3Item and UIDaily3HistoryItem, each need their own line.
    registry.RegisterType<UIDaily3Item>("UIDaily3Item");
    registry.RegisterType<UIDaily3HistoryItem>("UIDaily3HistoryItem");
    registry.RegisterType<UIDaily2>("UIDaily2");
    registry.RegisterType<UIDaily2Item>("UIDaily2Item");
    AddDailyClips();
    registry.RegisterType<UIAlert>("UIAlert");
    // The whole string is the key: this one and "UIMessageBox" below are two entries for two
    // classes, although one begins with the other.
    registry.RegisterType<UIMessageBoxNY>("UIMessageBoxNY");
    registry.RegisterType<UIMessageBox>("UIMessageBox");
    registry.RegisterType<UIRateBox>("UIRateBox");
    registry.RegisterType<UIRateTipBox>("UIRateTipBox");
    registry.RegisterType<UITipInvite>("UITipInvite");
    registry.RegisterType<UITipQuit>("UITipQuit");
    registry.RegisterType<UIStatistics>("UIStatistics");
    registry.RegisterType<UIMagicWand>("UIMagicWand");
    registry.RegisterType<UIFetchMagicWand>("UIFetchMagicWand");
    registry.RegisterType<UIMagicWandReward>("UIMagicWandReward");
    AddMagicWandClips();
    registry.RegisterType<UIOption>("UIOption");
    registry.RegisterType<UICardBack>("UICardBack");
    registry.RegisterType<UICardBackItem>("UICardBackItem");
    registry.RegisterType<UICardFront>("UICardFront");
    registry.RegisterType<UIBackdrop>("UIBackdrop");
    registry.RegisterType<UIBackdropItem>("UIBackdropItem");
    registry.RegisterType<UISelectLanguage>("UISelectLanguage");
    registry.RegisterType<UILanguageItem>("UILanguageItem");
}
