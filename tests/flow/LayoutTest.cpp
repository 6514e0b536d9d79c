/*
 * Checks where the piles hang when the window turns or the player changes hands, and that the
 * backdrop fills the window. A layout is recognised by the anchor object each pile has as its
 * parent, taken from one list for portrait and another for landscape. Window changes need some
 * running time before the result is read.
 */
#include "FlowFixture.h"
#include "data/GameSetting.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RawImage.h"
#include "flow/UIControl.h"

namespace flow_testing {
namespace {

class Layout : public FlowTest {
  protected:
    engine::GameObject* ParentOf(CardSlot* pile) { return pile->gameObject().parent(); }
    // The four foundations take consecutive anchors from firstSite, while the columns keep 7 to 13
    // in every layout. For the right hand that gives foundations 0-3, waste 5 and stock 6; for the
    // left hand stock 0, waste 2 and foundations 3-6.
    void ExpectAt(const std::vector<engine::GameObject*>& anchors, int stock, int waste, int firstSite) {
        EXPECT_EQ(ParentOf(game().cardDeck), anchors[size_t(stock)]);
        EXPECT_EQ(ParentOf(game().cardDraw), anchors[size_t(waste)]);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(ParentOf(game().cardSiteList[i]), anchors[size_t(firstSite) + i]);
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(ParentOf(game().cardAnchorList[i]), anchors[i + 7]);
    }
};

TEST_F(Layout, TurningTheWindowSwitchesTheTableToTheOtherAnchors) {
    Settle();
    ExpectAt(game().allCardSlot, 6, 5, 0);
    h.SetWindowSize({1280, 720});
    h.RunSeconds(0.5);
    EXPECT_EQ(UIControl::uiControl->currentOrientation, 1);
    ExpectAt(game().allCardSlotLandscape, 6, 5, 0);
    EXPECT_GT(game().cardDeck->GetPosition().x, 0) << "the stock is on the right hand's side";
    // The card's own stored position has to follow the move too, not just the place where it is
    // shown.
    EXPECT_EQ(game().cardAnchorList[0]->cardStack.back()->GetPosition(),
              game().cardAnchorList[0]->cardStack.back()->myPosition);
}

TEST_F(Layout, TheLeftHandMovesTheStockToItsSideWithoutDealing) {
    Settle();
    const std::vector<std::string> piles = PileTexts();
    GameSetting::Instance()->leftHanded = 1;
    UIControl::uiControl->ChangeHandedLayout();
    h.Step(3);
    ExpectAt(game().allCardSlot, 0, 2, 3);
    h.SetWindowSize({1280, 720});
    h.RunSeconds(0.5);
    const float stockX = game().cardDeck->GetPosition().x;
    EXPECT_LT(stockX, 0);
    // Called again with the setting unchanged: a layout that flipped on every call would send the
    // stock back to the right.
    UIControl::uiControl->ChangeHandedLayout();
    h.Step(3);
    EXPECT_EQ(game().cardDeck->GetPosition().x, stockX) << "the same hand mirrors once";
    EXPECT_EQ(PileTexts(), piles);
}

TEST_F(Layout, TheBackdropCoversTheWholeWindowAtAnyShape) {
    Settle();
    // Narrow, wide and square windows, then 720 by 1280, so that both the width and the height get
    // to be the side that is hard to cover.
    for (engine::Vector2Int window : {engine::Vector2Int{500, 1300}, {1600, 500}, {900, 900}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        h.SetWindowSize(window);
        h.RunSeconds(0.5);
        const engine::Transform& backdrop = game().uiBackgroud->transform();
        const engine::Rect covered = backdrop.rect();
        const engine::Vector2 screen = engine::Screen::sizeUnits();
        EXPECT_GE(covered.width, screen.x - 0.5f);
        EXPECT_GE(covered.height, screen.y - 0.5f);
        // The centre of the local rectangle is taken to world space, where the middle of the
        // screen is the origin.
        EXPECT_NEAR(backdrop.TransformPoint(covered.center()).x, 0, 0.5f) << "centred";
        EXPECT_NEAR(backdrop.TransformPoint(covered.center()).y, 0, 0.5f);
    }
}

}  // namespace
}  // namespace flow_testing
