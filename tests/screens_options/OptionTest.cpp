/*
 * Checks the options screen from its rows through to the settings, the usage log, the table and
 * the dialogs it opens. Most tests open the screen with OpenOptions, tap a row with TapRow, then
 * compare the stored GameSetting with what the toggles, the log and the card piles show. TapRow's
 * paths belong to the portrait screen, so after a change of layout the tests work through
 * option(), which looks up the screen of the current layout on each call.
 */
#include <functional>

#include "OptionsFixture.h"
#include "data/GameSetting.h"
#include "engine/ui/Toggle.h"
#include "screens/UIAlert.h"
#include "screens/UIBackdrop.h"
#include "screens/UICardBack.h"
#include "screens/UICardFront.h"
#include "screens/UISelectLanguage.h"
#include "screens/UITipInvite.h"
#include "screens/UITipQuit.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"

namespace options_testing {
namespace {

using Option = OptionsTest;

// Filling the toggles from the stored settings must not count as a player's change. The values are
// therefore compared before and after opening, and the switches must leave no usage line, while
// the three looks report once each for being shown.
TEST_F(Option, OpeningTheScreenWritesNothingAndReportsOnlyThePreviews) {
    auto switches = [] {
        const GameSetting& s = *GameSetting::Instance();
        return std::vector<int>{s.sound, s.cardMode, s.hint, s.leftHanded, s.orientation};
    };
    Settle();
    const std::vector<int> before = switches();
    OpenOptions();
    EXPECT_EQ(switches(), before);
    for (const char* key :
         {"option_sound", "option_draw3", "option_hint", "option_left_hand", "option_orientation"})
        EXPECT_EQ(Reported(key), 0) << key;
    for (const char* key : {"option_back_style", "option_front_style", "option_backdrop"})
        EXPECT_EQ(Reported(key), 1) << key;
    EXPECT_TRUE(option().uiSound->isOn());
    EXPECT_FALSE(option().uiDraw3->isOn());
    EXPECT_TRUE(option().uiOrientation[2]->isOn()) << "automatic, the fresh setting";
}

TEST_F(Option, EachSwitchWritesItsSettingOnceAndTheChoicesOutliveARestart) {
    // Each row gives the value expected after one tap on a fresh setting: sound goes to 0 and
    // cardMode to 3. The pointer to member is not tied to one GameSetting object, so the same
    // table serves before and after the reboot.
    struct Case {
        const char* row;
        int GameSetting::*setting;
        int tapped;
        const char* key;
    };
    const Case cases[] = {
        {"Sound/Switch", &GameSetting::sound, 0, "option_sound"},
        {"Draw3/Switch", &GameSetting::cardMode, 3, "option_draw3"},
        {"Hint/Switch", &GameSetting::hint, 0, "option_hint"},
        {"NoWinningMoves/Switch", &GameSetting::noWinningMovesNotice, 0, "option_no_winning_moves"},
        {"LeftHand/Switch", &GameSetting::leftHanded, 1, "option_left_hand"},
        {"AnimationSpeed/Choices/Instant", &GameSetting::animationSpeed, GameSetting::instant,
         "option_animation_speed"},
    };
    OpenOptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TapRow(c.row);
        EXPECT_EQ(GameSetting::Instance()->*c.setting, c.tapped);
        EXPECT_EQ(Reported(c.key), 1);
    }
    // The second pass taps nothing, so the values it finds can only come from what was stored
    // before the reboot.
    h.Reboot();
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(GameSetting::Instance()->*c.setting, c.tapped);
    }
}

TEST_F(Option, RapidTapsLeaveTheSwitchTheSettingAndTheTableAgreeing) {
    OpenOptions();
    const std::string hand = std::string(kContent) + "LeftHand/Switch";
    engine::GameObject* toggle = ui().gameObject().Find(hand);
    ASSERT_NE(toggle, nullptr);
    const engine::Vector3 p = toggle->transform().position();
    // An odd number of taps starting from 0 ends at 1. With one frame between taps, the count of 7
    // shows that no tap is dropped or merged, even if the table is still reacting to the one
    // before.
    for (int i = 0; i < 7; ++i) {
        h.Tap({p.x, p.y});
        h.Step();
    }
    h.Step(5);
    EXPECT_EQ(GameSetting::Instance()->leftHanded, 1);
    EXPECT_TRUE(option().uiLeftHand->isOn());
    EXPECT_EQ(Reported("option_left_hand"), 7);
    // Slot 0 holds the stock for the left hand; the right-handed stock hangs on slot 6.
    EXPECT_EQ(game().cardDeck->gameObject().parent(), game().allCardSlot[0]) << "the stock on the left";
}

TEST_F(Option, DrawThreeTurnsThreeCardsFromTheNextTapOnTheStockOfTheGameInPlay) {
    OpenOptions();
    TapRow("Draw3/Switch");
    option().Close(false);
    h.Step();
    // Counted after the switch and just before the tap, so the difference of 3 belongs to this one
    // draw. The drawn pile ending at exactly 3 also shows that it was empty before.
    const int stock = game().cardDeck->Count();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    // Gives the drawn cards time to reach their pile before the counts are read.
    h.Step(30);
    EXPECT_EQ(game().cardDeck->Count(), stock - 3);
    EXPECT_EQ(game().cardDraw->Count(), 3);
}

// The stored values follow the order of the toggles: 0 is portrait, 1 landscape and 2 automatic.
TEST_F(Option, TheOrientationTogglesChooseOneAndTheScreenFollowsTheLayout) {
    OpenOptions();
    TapRow("Orientation/Choices/Landscape");
    h.RunSeconds(0.5);
    EXPECT_EQ(GameSetting::Instance()->orientation, 1);
    EXPECT_EQ(Reported("option_orientation"), 1);
    EXPECT_EQ(ui().currentOrientation, 1);
    EXPECT_TRUE(Shown("OptionLandscape")) << "the open screen moves to the landscape set";
    EXPECT_FALSE(Shown(kPortrait));

    // Fetched only now, because option() gives the screen of the current layout and that has just
    // changed from portrait to landscape.
    UIOption& landscape = option();
    // Set directly, since TapRow would look for the row in the portrait screen. Choosing automatic
    // must also turn landscape off, and that side effect must not be reported: the total goes from
    // 1 to 2, not 3.
    landscape.uiOrientation[2]->SetIsOn(true);
    EXPECT_EQ(GameSetting::Instance()->orientation, 2);
    EXPECT_EQ(std::count_if(landscape.uiOrientation.begin(), landscape.uiOrientation.end(),
                            [](const engine::Toggle* t) { return t->isOn(); }),
              1);
    EXPECT_EQ(Reported("option_orientation"), 2);
}

TEST_F(Option, RapidOrientationTapsEndInTheLayoutOfTheStoredChoice) {
    OpenOptions();
    for (int i = 0; i < 8; ++i) {
        // Even passes choose landscape and odd ones portrait. The toggle and its position are
        // looked up each time because the previous tap may already have swapped the screen.
        const engine::Toggle& choice = *option().uiOrientation[i % 2 == 0 ? 1 : 0];
        const engine::Vector3 p = choice.gameObject().transform().position();
        h.Tap({p.x, p.y});
        h.Step();
    }
    h.RunSeconds(1);
    const size_t chosen = size_t(GameSetting::Instance()->orientation);
    // Either layout may win; the test only asks that setting, layout, screen, toggle and stock
    // agree on it. The bound also keeps 1 - chosen, an unsigned value, from wrapping around.
    ASSERT_LT(chosen, 2u);
    EXPECT_EQ(size_t(ui().currentOrientation), chosen);
    EXPECT_TRUE(option().IsShow());
    EXPECT_FALSE(ui().uiOption[1 - chosen]->IsShow());
    EXPECT_TRUE(option().uiOrientation[chosen]->isOn());
    const std::vector<engine::GameObject*>& anchors =
        chosen == 0 ? game().allCardSlot : game().allCardSlotLandscape;
    EXPECT_EQ(game().cardDeck->gameObject().parent(), anchors[6]) << "the stock on its anchor of that layout";
}

TEST_F(Option, ContactUsOpensAMailAddressOrSaysWhereToWrite) {
    OpenOptions();
    TapRow("Buttons/ContactUs");
    ASSERT_EQ(h.platform().openedUrls().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(h.platform().openedUrls()[0].rfind("mailto:" + option().contactAddress + "?subject=", 0), 0u);
    EXPECT_EQ(h.platform().openedUrls()[0].find(' '), std::string::npos) << "the subject is escaped";

    // From here the platform refuses to open links, which leads the same button to its fallback.
    h.platform().SetOpensUrls(false);
    TapRow("Buttons/ContactUs");
    h.RunSeconds(0.5);
    EXPECT_TRUE(ui().uiAlert->IsShow()) << "the address is shown instead";
    EXPECT_TRUE(DrawnText(option().contactAddress));
    EXPECT_TRUE(option().IsShow());
}

TEST_F(Option, EachButtonOpensItsDialogOverTheScreenAndTheBackKeyClosesOnlyThat) {
    // The dialog is fetched through a function so that its pointer is read after the tap, from
    // whichever object owns it: the interface root, the game or the options screen.
    struct Case {
        const char* button;
        std::function<UIDialog*()> dialog;
    };
    const Case cases[] = {
        {"Buttons/Quit", [&] { return static_cast<UIDialog*>(ui().uiQuitWindow); }},
        {"Buttons/Invite", [&] { return static_cast<UIDialog*>(game().uiTipInvite); }},
        {"Looks/CardBack", [&] { return static_cast<UIDialog*>(option().uiCardBack); }},
        {"Looks/CardFront", [&] { return static_cast<UIDialog*>(option().uiCardFront); }},
        {"Looks/Backdrop", [&] { return static_cast<UIDialog*>(option().uiBackdrop); }},
        {"Language", [&] { return static_cast<UIDialog*>(option().uiLanguage); }},
    };
    OpenOptions();
    // Each pass must end with the options screen open and nothing above it, since the next row is
    // tapped there. The last Back, with no dialog left, closes the options screen itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TapRow(c.button);
        h.RunSeconds(0.5);
        EXPECT_TRUE(c.dialog()->IsShow());
        h.Back();
        h.RunSeconds(0.5);
        EXPECT_FALSE(c.dialog()->IsShow());
        EXPECT_TRUE(option().IsShow());
    }
    h.Back();
    h.RunSeconds(0.5);
    EXPECT_FALSE(option().IsShow());
}

}  // namespace
}  // namespace options_testing
