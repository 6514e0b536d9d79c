/*
 * Drives the bottom bar of a running game and checks its layout, its menu panel and what its
 * buttons open. The tests first bring the game to a known state with Settle() or Launch(), then
 * call the bar's click handlers directly or change the shared singletons, and let frames or
 * seconds pass through h before reading the widgets. Because animations and screens need that
 * time, the order of action, wait and check matters. Several tests walk a table of cases on one
 * running game, so each pass has to leave a state the next can start from.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "../flow/FlowFixture.h"
#include "data/DataMagicWand.h"
#include "data/GameSetting.h"
#include "data/NtpClient.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "flow/UIControl.h"
#include "screens/UIAlert.h"
#include "screens/UIBottom.h"
#include "screens/UIDaily.h"
#include "screens/UIGameTipBox.h"
#include "screens/UIMagicWandButton.h"

namespace bars_testing {
namespace {

class Bar : public flow_testing::FlowTest {
  protected:
    UIBottom& bar() { return *UIControl::uiControl->bottom(); }
    UIGameTipBox& menu() { return *bar().uiGameTipBox; }
    engine::Vector3 At(engine::Button* button) { return button->transform().localPosition(); }
    float PanelY() { return bar().animBottom->transform().anchoredPosition().y; }
    engine::GameObject* ParentOf(engine::GameObject* object) { return object->parent(); }
};

TEST_F(Bar, TheLeftHandMirrorsTheButtonsAndSwapsTheCorners) {
    Settle();
    struct Case {
        int leftHanded;
        // These refer to the bar's own slot lists, so the two rows below differ only in which side
        // plays which role.
        const std::vector<engine::Vector3>& menuSide;
        const std::vector<engine::Vector3>& playSide;
        engine::GameObject* wandCorner;
        engine::GameObject* adCorner;
    };
    UIBottom& b = bar();
    const Case cases[] = {{0, b.leftContainer, b.rightContainer, b.uiRightCorner, b.uiLeftCorner},
                          {1, b.rightContainer, b.leftContainer, b.uiLeftCorner, b.uiRightCorner}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftHanded);
        GameSetting::Instance()->leftHanded = c.leftHanded;
        b.SetLayout();
        // The menu side fills from index 0 upwards, while the play side runs backwards from the
        // game button at 2 to undo at 0. With leftHanded 1 the same indices are read from the
        // opposite container.
        EXPECT_EQ(At(b.uiOptionBtn), c.menuSide[0]);
        EXPECT_EQ(At(b.uiRankBtn), c.menuSide[1]);
        EXPECT_EQ(At(b.uiGameBtn), c.playSide[2]);
        EXPECT_EQ(At(b.uiHintBtn), c.playSide[1]);
        EXPECT_EQ(At(b.uiUndoBtn), c.playSide[0]);
        EXPECT_EQ(ParentOf(b.uiMagicWand), c.wandCorner);
        EXPECT_EQ(ParentOf(b.uiDevAdGo), c.adCorner);
    }
}

TEST_F(Bar, TheDailyBadgeShowsOnTheBarOfEitherShape) {
    Settle();
    for (engine::Vector2Int window : {engine::Vector2Int{1280, 720}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        h.SetWindowSize(window);
        // Half a second passes after the resize before the badge is read. activeInHierarchy also
        // requires every ancestor to be active, so a badge inside a hidden bar fails.
        h.RunSeconds(0.5);
        EXPECT_TRUE(bar().uiDailyTipGo->activeInHierarchy());
    }
}

// The shown buttons stand in one row, one step apart, with or without the options button.
TEST_F(Bar, TheButtonsStandInARowWithoutGapsOnTheBarOfEitherShape) {
    Settle();
    for (engine::Vector2Int window : {engine::Vector2Int{1280, 720}, {720, 1280}})
        for (bool options : {false, true}) {
            SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y) +
                         (options ? " with options" : ""));
            h.SetWindowSize(window);
            h.RunSeconds(0.5);
            UIBottom& b = bar();
            // Set after the resize and its wait, so the positions read next are those with the
            // options button just switched.
            b.uiOptionBtn->gameObject().SetActive(options);
            std::vector<float> xs;
            for (engine::Button* button : {b.uiOptionBtn, b.uiRankBtn, b.uiGameBtn, b.uiHintBtn, b.uiUndoBtn})
                if (button->gameObject().activeSelf()) xs.push_back(At(button).x);
            // The buttons are collected in a fixed order that need not run from left to right, so
            // they are sorted before gaps are measured.
            std::sort(xs.begin(), xs.end());
            const float step = xs[1] - xs[0];
            // Even spacing alone would also accept a row with equally wide holes. With a button
            // 100 wide the step must stay under 150.
            EXPECT_LT(step, 1.5f * b.uiGameBtn->transform().rect().width);
            // Positions 0, 100, 200, 300 pass with step 100; 0, 100, 300 fail, as the second gap
            // is 200.
            for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], step, 0.5f) << i;
            b.uiOptionBtn->gameObject().SetActive(false);
        }
}

TEST_F(Bar, TappingTheBackgroundDuringACollapseFlipsTheToggleButMovesNothing) {
    Settle();
    const float expanded = PanelY();
    ASSERT_TRUE(bar().uiUpDownBtn->isOn());
    bar().OnBackgroundClick();
    // The second click has to land while the collapse is running, or the rest of the test would
    // prove nothing.
    ASSERT_TRUE(bar().isMenuAnimPlaying);
    EXPECT_FALSE(bar().uiUpDownBtn->isOn());
    bar().OnBackgroundClick();
    EXPECT_TRUE(bar().uiUpDownBtn->isOn()) << "the toggle flips";
    h.RunSeconds(1);
    EXPECT_FALSE(bar().uiUpDownBtn->isOn()) << "the collapse sets it back";
    EXPECT_LT(PanelY(), expanded) << "collapsed, not expanded again";

    // With the animation over, a click works normally again and must bring the panel back to
    // exactly its first height.
    bar().OnBackgroundClick();
    h.RunSeconds(1);
    EXPECT_TRUE(bar().uiUpDownBtn->isOn());
    EXPECT_EQ(PanelY(), expanded);
}

TEST_F(Bar, TheGameMenuOffersRestartOnlyForAGameInPlay) {
    Launch();
    struct Case {
        const char* name;
        bool dealt;
        bool won;
        bool restart;
    };
    // The order of the rows matters: the first needs the state right after Launch(), and Settle()
    // in the later ones moves past it.
    const Case cases[] = {{"before the first deal", false, false, false},
                          {"in play", true, false, true},
                          {"won", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dealt) Settle();
        game().isWin = c.won;
        bar().OnGameBtnClick();
        h.Step(3);
        ASSERT_TRUE(menu().IsShow());
        EXPECT_EQ(menu().uiRestartBtn->interactable(), c.restart);
        EXPECT_EQ(menu().uiReplayEnabled->activeSelf(), c.restart);
        EXPECT_EQ(menu().uiReplayDisabled->activeSelf(), !c.restart);
        // The handler is called directly, so a disabled button does not shield it; it has to
        // refuse by itself when restart is not offered.
        menu().OnRestartBtnClick();
        EXPECT_EQ(game().laying(), c.restart) << "restart runs only when offered";
        menu().OnBackgroundClick();
        ASSERT_TRUE(h.RunUntil([this] { return !menu().IsShow(); }));
        // A restart leaves cards being laid, so that deal is finished before the next row sets its
        // state.
        if (c.restart) Settle();
    }
}

TEST_F(Bar, TheGameButtonDoesNothingWhileTheGameFinishesItself) {
    Settle();
    game().autoPlaying = true;
    bar().OnGameBtnClick();
    h.Step(3);
    EXPECT_FALSE(menu().IsShow());
    game().autoPlaying = false;
    bar().OnGameBtnClick();
    h.Step(3);
    EXPECT_TRUE(menu().IsShow());
    // A second press on the same button closes the menu it opened.
    bar().OnGameBtnClick();
    ASSERT_TRUE(h.RunUntil([this] { return !menu().IsShow(); }));
}

TEST_F(Bar, TheDailyButtonNeedsTheNetworkTime) {
    Settle();
    // Puts the time client in the state in which the press is refused. The refused press sets
    // running to 0, and that change is what lets the second press below behave differently.
    NtpClient::Instance()->running = -1;
    bar().OnRankBtnClick();
    EXPECT_TRUE(UIControl::uiControl->uiAlert->IsShow()) << "the no-network message";
    EXPECT_FALSE(game().laying());
    EXPECT_EQ(NtpClient::Instance()->running, 0) << "a new sync was asked for";
    UIControl::uiControl->uiAlert->Close(false);

    EXPECT_FALSE(bar().uiDaily->IsShow());

    bar().OnRankBtnClick();
    EXPECT_TRUE(h.RunUntil([this] { return bar().uiDaily->IsShow(); }));
    EXPECT_FALSE(game().laying()) << "the calendar opens; nothing is dealt";
}

TEST_F(Bar, TheWandCountReadsPlusWithNoWands) {
    Settle();
    UIMagicWandButton* found = bar().magicStic->GetComponent<UIMagicWandButton>();
    ASSERT_NE(found, nullptr);
    UIMagicWandButton& button = *found;
    DataMagicWand& wands = *DataMagicWand::Instance();
    // UpdateCount takes a change, not a total: with 3 wands this passes -3 and leaves 0.
    wands.UpdateCount(-wands.GetCount());
    EXPECT_EQ(button.uiCountText->text(), "+");
    wands.UpdateCount(2);
    EXPECT_EQ(button.uiCountText->text(), "+") << "a gain waits for its effect";
    // The stored count is already 2, but the label follows only after this message and a short
    // wait.
    engine::Messenger::Broadcast(DataMagicWand::AFTER_FETCH_MAGIC_WAND);
    h.RunSeconds(0.6);
    EXPECT_EQ(button.uiCountText->text(), "2");
}

}  // namespace
}  // namespace bars_testing
