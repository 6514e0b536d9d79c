/*
 * Opens the yes/no boxes and the alert, taps their buttons at their screen positions and checks
 * what the callbacks received. Settle comes first in the tests here, because the boxes exist only
 * once the game has booted and dealt. Callbacks write into locals of the test, so a box has to be
 * finished with before its test returns.
 */
#include "PromptsFixture.h"
#include "engine/ClipAnimation.h"
#include "engine/ui/Label.h"
#include "screens/UIAlert.h"
#include "screens/UIMessageBox.h"
#include "screens/UIMessageBoxNY.h"

namespace prompts_testing {
namespace {

using MessageBoxes = PromptsTest;

TEST_F(MessageBoxes, AYesNoBoxAnswersOnceBeforeItsCloseAnimation) {
    struct Case {
        const char* box;
        const char* button;
        bool answer;
    };
    const Case cases[] = {{"MessageBox", "Confirm", true},   {"MessageBox", "Cancel", false},
                          {"MessageBoxNY", "Confirm", true}, {"MessageBoxNY", "Cancel", false},
                          {"MessageBoxYN", "Confirm", true}, {"MessageBoxYN", "Cancel", false}};
    Settle();
    for (const Case& c : cases) {
        auto* box = ui().gameObject().Find(c.box)->GetComponent<UIMessageBox>();
        std::vector<bool> answers;
        // Starts as true so that a box that never answers fails the check below instead of passing
        // by default.
        bool closingWhenAnswered = true;
        box->Show(true, "Keep [b]this[/b] text", [&](bool yes) {
            answers.push_back(yes);
            closingWhenAnswered = box->animation && box->animation->IsPlaying(box->aniCloseName);
        });
        EXPECT_EQ(box->uiText->text(), "Keep [b]this[/b] text") << c.box;
        TapOn(std::string(c.box) + "/Panel/" + c.button);
        h.Step();
        // TapOn runs 0.4 seconds before it taps, so this second tap comes well after the answer.
        // The list must still hold a single entry.
        TapOn(std::string(c.box) + "/Panel/" + c.button);
        h.RunSeconds(0.5);
        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.box << " " << c.button;
        EXPECT_FALSE(closingWhenAnswered) << c.box;
        EXPECT_FALSE(box->IsShow()) << c.box;
    }
}

TEST_F(MessageBoxes, TheAlertRunsItsConfirmOnceAndCancelRunsNothing) {
    Settle();
    UIAlert& alert = *ui().uiAlert;
    int confirmed = 0;
    alert.Init(
        "are you sure you want to reset statistics?", [&] { ++confirmed; }, true);
    EXPECT_EQ(alert.title->text(), "Are you sure you want to reset the statistics?")
        << "the key is looked up";
    alert.Show(true);
    TapOn("Alert/Panel/Cancel");
    h.RunSeconds(0.5);
    EXPECT_FALSE(alert.IsShow());
    EXPECT_EQ(confirmed, 0);

    // Init is not repeated here: cancelling left the action in place, so this first Confirm runs
    // it and uses it up.
    alert.Show(true);
    TapOn("Alert/Panel/Confirm");
    h.RunSeconds(0.5);
    alert.Show(true);
    TapOn("Alert/Panel/Confirm");
    h.RunSeconds(0.5);
    EXPECT_EQ(confirmed, 1) << "a re-shown alert without a new Init runs nothing";
    EXPECT_FALSE(alert.IsShow());
}

TEST_F(MessageBoxes, TheAlertShowsItsCancelButtonOnlyWhenAsked) {
    Settle();
    // True goes first, so the second pass also proves that a button shown earlier is hidden again.
    for (bool cancel : {true, false}) {
        game().ShowMessageBox("thanks for your rating.", cancel);
        h.RunSeconds(0.4);
        EXPECT_TRUE(ui().uiAlert->IsShow());
        EXPECT_EQ(Shown("Alert/Panel/Cancel"), cancel);
        // Closed here so that the IsShow check of the next pass sees a new opening, not this one.
        ui().uiAlert->Close(false);
    }
}

}  // namespace
}  // namespace prompts_testing
