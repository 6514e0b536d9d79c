/*
 * Checks what the back key and the quit dialog do to a running game. The back key either opens the
 * quit dialog, saving the table as it does, or closes the prompt that is already open. Quitting is
 * followed through to a second boot, whose piles are compared as JSON text with those noted
 * before.
 */
#include "PromptsFixture.h"
#include "engine/PlayerPrefs.h"
#include "screens/UIAlert.h"
#include "screens/UIMessageBoxNY.h"
#include "screens/UITipQuit.h"
#include "services/MessageDefine.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

namespace prompts_testing {
namespace {

class Quit : public PromptsTest {
  protected:
    // The order is fixed: stock at 0, draw pile at 1, then foundations, then columns. The save
    // check below relies on index 1 being the draw pile.
    std::vector<std::string> PileTexts() {
        std::vector<std::string> texts{game().cardDeck->ToJsonString(), game().cardDraw->ToJsonString()};
        for (CardSite* site : game().cardSiteList) texts.push_back(site->ToJsonString());
        for (CardAnchor* column : game().cardAnchorList) texts.push_back(column->ToJsonString());
        return texts;
    }
};

TEST_F(Quit, TheBackKeySavesAndAsksAndQuittingEndsTheGameWhereItWas) {
    Settle();
    // A tap on the stock changes the table first, so the comparison covers more than the opening
    // deal.
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    const std::vector<std::string> piles = PileTexts();
    // The reference stays valid while more counters are added, since the fixture allocates each
    // int separately.
    const int& quits = Count(MessageDefine::QUIT_GAME);

    h.Back();
    EXPECT_TRUE(ui().uiQuitWindow->IsShow());
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_CardDraw"), piles[1]) << "saved when asked";

    TapOn("TipQuit/Panel/Quit");
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(h.running()) << "the program ends after the frame";
    // Boot starts the program again on the same data directory, so equal piles can only come from
    // the save.
    h.Boot();
    Settle();
    EXPECT_EQ(PileTexts(), piles);
}

TEST_F(Quit, TheBackKeyOnAnOpenPromptClosesJustThatPrompt) {
    Settle();
    h.Back();
    h.RunSeconds(0.4);
    h.Back();
    h.RunSeconds(0.4);
    EXPECT_FALSE(ui().uiQuitWindow->IsShow()) << "the quit dialog closes on the back key";

    // With the quit dialog closed again, the same key is tried on the alert. The quit dialog must
    // not open in its place.
    game().ShowMessageBox("ok", true);
    h.RunSeconds(0.4);
    h.Back();
    h.RunSeconds(0.4);
    EXPECT_FALSE(ui().uiAlert->IsShow());
    EXPECT_FALSE(ui().uiQuitWindow->IsShow());

    std::vector<bool> answers;
    game().ShowNYMessageBox(
        "Play?", [&](bool yes) { answers.push_back(yes); }, true);
    h.RunSeconds(0.4);
    h.Back();
    h.RunSeconds(0.5);
    EXPECT_FALSE(game().uiMessageBoxNY->IsShow());
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the back key answers no";
    EXPECT_FALSE(ui().uiQuitWindow->IsShow());
}

TEST_F(Quit, CancelClosesTheQuitDialogAndTheGameGoesOn) {
    Settle();
    const int& quits = Count(MessageDefine::QUIT_GAME);
    // Opens the dialog by a direct call, so the cancel path is tested apart from the back key.
    game().PromptQuitGame();
    TapOn("TipQuit/Panel/Cancel");
    h.RunSeconds(0.5);
    EXPECT_FALSE(ui().uiQuitWindow->IsShow());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(h.running());
}

}  // namespace
}  // namespace prompts_testing
