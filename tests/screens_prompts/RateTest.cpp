/*
 * Follows the rating prompt from its opening to the stored "rated" flag. A star tap closes the
 * box, sets the flag and broadcasts the finish message; one to three stars also open a thank-you
 * alert, while four and five go on to the SDK's rating call. Closing without a star sets the flag
 * but stays silent. The last test covers the counter that decides when an unforced ask opens the
 * box.
 */
#include "PromptsFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "kit/AdSdk.h"
#include "kit/RateController.h"
#include "screens/UIAlert.h"
#include "screens/UIRateBox.h"
#include "services/MessageDefine.h"

namespace prompts_testing {
namespace {

using Rating = PromptsTest;

TEST_F(Rating, AStarRatesAndClosesThreeOrFewerThankThePlayer) {
    for (int star = 1; star <= 5; ++star) {
        Settle();
        // Counted anew in each pass, because the listener belongs to one boot and the loop
        // reboots.
        const int& finished = Count(MessageDefine::SHOW_FINISH_RATE_MESSAGE);
        game().ShowRate2Unlock();
        EXPECT_EQ(game().uiRateBox->type, 1);
        TapOn("RateBox/Panel/Stars/Star" + std::to_string(star));
        h.RunSeconds(0.5);
        EXPECT_FALSE(game().uiRateBox->IsShow()) << star;
        EXPECT_EQ(ui().uiAlert->IsShow(), star <= 3) << star;
        if (star <= 3) {
            EXPECT_EQ(ui().uiAlert->title->text(), "Thanks for your rating.");
        }
        EXPECT_EQ(finished, 1) << star;
        EXPECT_TRUE(VantorSDK::RateController::Instance()->rated()) << star;
        EXPECT_EQ(h.LogContains("AdSdk ShowRate"), star > 3) << star;
        // The first reboot shows that the flag was stored. The key is then deleted and saved, and
        // the second reboot makes the controller load the unrated state for the next star.
        h.Reboot();
        EXPECT_TRUE(VantorSDK::RateController::Instance()->rated()) << "stored, star " << star;
        engine::PlayerPrefs::DeleteKey(VantorSDK::RateController::kSaveKey);
        engine::PlayerPrefs::Save();
        h.Reboot();
    }
}

TEST_F(Rating, ClosingWithoutAStarMarksThePlayerAskedAndAnnouncesNothing) {
    Settle();
    const int& finished = Count(MessageDefine::SHOW_FINISH_RATE_MESSAGE);
    game().ShowRate2Unlock();
    TapOn("RateBox/Panel/Close");
    h.RunSeconds(0.5);
    EXPECT_FALSE(game().uiRateBox->IsShow());
    EXPECT_FALSE(ui().uiAlert->IsShow());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(VantorSDK::RateController::Instance()->rated());
}

TEST_F(Rating, ThePromptIsDueOnEveryNthAskUntilRatedAndTheCountSurvivesARestart) {
    Settle();
    VantorSDK::AdSdk::Instance()->ratePopTimes = 3;
    std::vector<bool> answers;
    for (int i = 0; i < 3; ++i) answers.push_back(game().ShowRate());
    EXPECT_TRUE(game().uiRateBox->IsShow());
    EXPECT_EQ(game().uiRateBox->type, 0);
    h.Reboot();
    Settle();
    // Set again because the value was given to the SDK object of the previous boot.
    VantorSDK::AdSdk::Instance()->ratePopTimes = 3;
    for (int i = 0; i < 3; ++i) answers.push_back(game().ShowRate());
    // With a period of 3, the third and the sixth ask open the box.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, false, true}));
    VantorSDK::RateController::Instance()->SetIsRated(true);
    // Three asks span a whole period, so one of them would have been due if the flag were ignored.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(game().ShowRate());
}

}  // namespace
}  // namespace prompts_testing
