// The kit's prompts: the five-star rating dialog, the consent record and its dialog, and the
// kit's plain quit window.
#include <algorithm>
#include <string>

#include "KitFixture.h"
#include "KitGameFixture.h"
#include "kit/DataGDPRConfirm.h"
#include "kit/GameSaveData.h"
#include "kit/RateController.h"
#include "kit/UIGDPRConfirmDialog.h"
#include "kit/UIQuitWindow.h"
#include "kit/UITipRate.h"
#include "screens/UITipQuit.h"

namespace kit_game_testing {
namespace {

using VantorSDK::GameSaveData;
using VantorSDK::GDPRConfirm;
using VantorSDK::RateController;
using VantorSDK::UIDialog;

// The tests create each dialog under the user-interface root, show it, give it a frame to set
// itself up and then press its controls. The results are read from the stored save data, the live
// controllers and the fake platform's record of opened addresses. Dialogs that destroy themselves
// on closing are watched through weak references, since a plain pointer would dangle. The quit
// window tests also check how the kit's window and the game's own prompt share the back key.
class Prompts : public KitGameTest {
  protected:
    void SetUp() override { Settle(); }
    engine::GameObject* root() { return ads().canvasGo.get(); }
    // Searches all addresses opened so far, so it stays true once a store page has been opened.
    // The caller must also check that the list has grown.
    bool StorePageOpened() {
        const auto& urls = h.platform().openedUrls();
        return std::any_of(urls.begin(), urls.end(),
                           [](const std::string& url) { return url.rfind("market://details?id=", 0) == 0; });
    }
};

TEST_F(Prompts, AStarRatesAfterAMomentAndOnlyMoreThanThreeStarsOpenTheStorePage) {
    kit_test::AsAndroid android;
    struct Case {
        const char* name;
        int star;  // 0: the close button
        bool storePage;
    };
    for (const Case& c :
         {Case{"fourth star", 4, true}, Case{"second star", 2, false}, Case{"close", 0, false}}) {
        SCOPED_TRACE(c.name);
        // The case before leaves the game marked as rated, so the mark is cleared before a new
        // dialog is shown.
        RateController::Instance()->SetIsRated(false);
        const size_t opened = h.platform().openedUrls().size();
        auto* dialog = UIDialog::Create<VantorSDK::UITipRate>(root(), "UITipRate");
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        h.Step();
        ASSERT_TRUE(dialog->init);
        if (c.star == 0) {
            dialog->OnCloseClick();
        } else {
            // Stars count from 1 and the list from 0, so the fourth star is mStars[3].
            dialog->mStars[size_t(c.star - 1)]->SetIsOn(true);
            h.Step();
            EXPECT_FALSE(RateController::Instance()->rated()) << "0.05 s later";
            EXPECT_TRUE(dialog->GetDialogActiveSelf());
            // The star acts after 0.05 s. The single frame above is too short for that, and this
            // wait carries the time past it.
            h.RunSeconds(0.05);
        }
        EXPECT_TRUE(RateController::Instance()->rated());
        EXPECT_FALSE(dialog->GetDialogActiveSelf());
        // Both halves are needed. In the second-star case the page from the first case is still in
        // the list, but its size has not changed, so the result is false as expected.
        EXPECT_EQ(h.platform().openedUrls().size() > opened && StorePageOpened(), c.storePage);
        EXPECT_EQ(
            GameSaveData::Instance()->Load<VantorSDK::RateCtrlSaveDate>(RateController::kSaveKey)->isRated,
            true)
            << "stored";
    }
}

TEST_F(Prompts, ARatingDialogWithFourStarsShowsButItsStarsDoNothing) {
    RateController::Instance()->SetIsRated(false);
    auto* dialog = UIDialog::Create<VantorSDK::UIRate>(root(), "UIRate");
    ASSERT_NE(dialog, nullptr);
    // The star is removed before the dialog is first shown, because the dialog collects its stars
    // when it sets itself up. It then finds four, leaves init false and does not react to them.
    engine::GameObject::Destroy(dialog->gameObject().Find("Panel/Stars/Star5"));
    h.Step();
    dialog->Show();
    h.Step();
    EXPECT_TRUE(dialog->GetDialogActiveSelf());
    EXPECT_FALSE(dialog->init);
    ASSERT_EQ(dialog->mStars.size(), 4u);
    // In a complete dialog this star would rate and open the store. The 0.2 s that follow are well
    // beyond the usual 0.05 s delay.
    dialog->mStars[3]->SetIsOn(true);
    h.RunSeconds(0.2);
    EXPECT_FALSE(RateController::Instance()->rated());
    EXPECT_TRUE(dialog->GetDialogActiveSelf());
}

TEST_F(Prompts, TheConsentRecordStartsAgreedAndTheDialogStoresTheAnswer) {
    GameSaveData& store = *GameSaveData::Instance();
    // Must come before the first use of Instance(), which writes the record as soon as it is made.
    ASSERT_FALSE(store.Load<GDPRConfirm>(VantorSDK::DataGDPRConfirm::GDPRConfirmName));
    VantorSDK::DataGDPRConfirm::Instance();
    ASSERT_TRUE(store.Load<GDPRConfirm>(VantorSDK::DataGDPRConfirm::GDPRConfirmName))
        << "written when first made";
    const GDPRConfirm first = *store.Load<GDPRConfirm>(VantorSDK::DataGDPRConfirm::GDPRConfirmName);
    EXPECT_TRUE(first.firstShow);
    EXPECT_TRUE(first.agree);
    struct Case {
        const char* name;
        bool agree;
    };
    // Disagreeing comes first because the record starts as agreed. Each answer then changes the
    // stored value, from true to false and back to true.
    for (const Case& c : {Case{"disagree", false}, Case{"agree", true}}) {
        SCOPED_TRACE(c.name);
        auto* dialog = UIDialog::Create<VantorSDK::UIGDPRConfirmDialog>(root(), "UIGDPRConfirmDialog");
        ASSERT_NE(dialog, nullptr);
        engine::WeakRef<VantorSDK::UIGDPRConfirmDialog> made(dialog);
        dialog->Show();
        h.Step();
        // Showing the dialog is enough to clear firstShow; no answer has been given at this point.
        EXPECT_FALSE(store.Load<GDPRConfirm>(VantorSDK::DataGDPRConfirm::GDPRConfirmName)->firstShow);
        ASSERT_TRUE(dialog->mAgreeBtn && dialog->mDisagreeBtn);
        (c.agree ? dialog->mAgreeBtn : dialog->mDisagreeBtn)->onClick.Invoke();
        h.Step();
        EXPECT_EQ(store.Load<GDPRConfirm>(VantorSDK::DataGDPRConfirm::GDPRConfirmName)->agree, c.agree);
        // The answer must reach the live record as well as the stored one.
        EXPECT_EQ(VantorSDK::DataGDPRConfirm::Instance()->GetGDPRAgreeState(), c.agree);
        EXPECT_FALSE(made) << "destroyed after closing";
    }
}

TEST_F(Prompts, TheBackKeyClosesTheKitsQuitWindowWithoutOpeningTheGamesQuitPrompt) {
    auto* window = UIDialog::Create<VantorSDK::UIQuitWindow>(root(), "UIQuitWindow");
    ASSERT_NE(window, nullptr);
    engine::WeakRef<VantorSDK::UIQuitWindow> made(window);
    window->Show();
    h.Step();
    ASSERT_TRUE(VantorSDK::UIQuitWindow::IsShowing());
    // The first press is used up by the kit's window, so the game's prompt stays closed. The
    // second finds no such window and opens the prompt.
    h.Back();
    h.Step(2);
    EXPECT_FALSE(made);
    EXPECT_FALSE(VantorSDK::UIQuitWindow::IsShowing());
    EXPECT_FALSE(ui().uiQuitWindow->IsShow());
    h.Back();
    h.Step(2);
    EXPECT_TRUE(ui().uiQuitWindow->IsShow()) << "without the kit's window the game's prompt opens";
}

TEST_F(Prompts, TheKitsQuitWindowExitsToTheBackgroundWithoutEndingTheGame) {
    kit_test::AsAndroid android;
    auto* window = UIDialog::Create<VantorSDK::UIQuitWindow>(root(), "UIQuitWindow");
    ASSERT_NE(window, nullptr);
    engine::WeakRef<VantorSDK::UIQuitWindow> made(window);
    window->Show();
    h.Step();
    window->Exit();
    h.Step();
    EXPECT_FALSE(made);
    // Exit sends the app to the background once and leaves the game loop running, so the player
    // can return to the same game.
    EXPECT_EQ(h.platform().movedToBack(), 1);
    EXPECT_TRUE(h.running());
}

}  // namespace
}  // namespace kit_game_testing
