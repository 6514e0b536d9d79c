/*
 * Tests the pickers for card back, card face and language, and the left-hand switch, by what the
 * next frames draw. A choice is tapped in the picker, checked in GameSetting, and then looked for
 * by sprite name or text in the last frame of the headless renderer. Card counts are taken after
 * CloseAll or with no picker open, because previews in the screens could otherwise be counted as
 * cards on the table.
 */
#include <string>
#include <vector>

#include "OptionsFixture.h"
#include "data/GameSetting.h"
#include "engine/Localization.h"
#include "engine/Messenger.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "screens/UICardBack.h"
#include "screens/UICardBackItem.h"
#include "screens/UICardFront.h"
#include "screens/UILanguageItem.h"
#include "screens/UISelectLanguage.h"
#include "services/MessageDefine.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"

namespace options_testing {
namespace {

class Picker : public OptionsTest {
  protected:
    void TapObject(engine::GameObject& target) {
        const engine::Vector3 p = target.transform().position();
        h.Tap({p.x, p.y});
        h.Step();
    }
    // Closes the picker and the options screen at once, so only the table draws.
    void CloseAll(UIDialog& picker) {
        picker.Close(false);
        option().Close(false);
        h.Step();
    }
    // Goes by the cards' own state, to be compared with the number of back sprites drawn.
    int FaceDownCards() {
        return int(std::count_if(game().deck.begin(), game().deck.end(),
                                 [](const CardBase* c) { return !c->flip; }));
    }
};

TEST_F(Picker, TheCardBackPickerListsEveryBackAndAChoiceTurnsEveryFaceDownCardInTheNextFrame) {
    OpenOptions();
    TapRow("Looks/CardBack");
    h.RunSeconds(0.5);
    UICardBack& picker = *option().uiCardBack;
    ASSERT_EQ(picker.itemList.size(), 14u) << "Card-Back-BG-01 to -14";
    // Items are named from 00 to 13 while the pictures run from 01 to 14, so item 4 stands for
    // Card-Back-BG-05.
    for (size_t i = 0; i < picker.itemList.size(); ++i)
        EXPECT_EQ(picker.itemList[i]->gameObject().name(), (i < 10 ? "0" : "") + std::to_string(i));
    EXPECT_TRUE(picker.itemList[0]->toggle->isOn()) << "the stored back is chosen";

    TapObject(picker.itemList[4]->gameObject());
    EXPECT_EQ(GameSetting::Instance()->cardback, "Card-Back-BG-05");
    CloseAll(picker);
    // Without a face-down card the next comparison would pass as 0 equals 0.
    EXPECT_GT(FaceDownCards(), 0);
    EXPECT_EQ(Drawn("Card-Back-BG-05"), FaceDownCards());
    EXPECT_EQ(Drawn("Card-Back-BG-01"), 0);

    // A change while the cards are being dealt reaches the dealt cards too.
    game().StartNewGame();
    // Three frames leave the deal under way. The back is then changed by setting and message,
    // without the picker, and Settle lets the deal finish before counting.
    h.Step(3);
    GameSetting::Instance()->SetCardback("Card-Back-BG-09");
    engine::Messenger::Broadcast(MessageDefine::CARD_BACK_CHANGED);
    Settle();
    EXPECT_EQ(Drawn("Card-Back-BG-09"), FaceDownCards());
    EXPECT_EQ(Drawn("Card-Back-BG-05"), 0);
}

TEST_F(Picker, AnotherFaceStyleRedrawsEveryFaceUpCard) {
    OpenOptions();
    TapRow("Looks/CardFront");
    TapOn(std::string(kPortrait) + "/CardFront/Panel/Styles/Style1");
    EXPECT_EQ(GameSetting::Instance()->style, 1);
    EXPECT_EQ(Reported("option_front_style"), 3) << "on showing each screen, and on the change";
    CloseAll(*option().uiCardFront);
    int faces = 0;
    // Style 1 uses the sprites ending in -s2, as the suffix is one above the stored number. Red
    // numbers, black numbers and card pictures each have their own prefix, and all of them must
    // have switched.
    for (const auto& r : h.platform().headlessRenderer().lastFrame())
        if (r.name.rfind("Card-Red-Num-", 0) == 0 || r.name.rfind("Card-Black-Num-", 0) == 0 ||
            r.name.rfind("Card-Texture-", 0) == 0) {
            ++faces;
            EXPECT_TRUE(r.name.ends_with("-s2")) << r.name;
        }
    // Keeps the loop from passing merely because it met no card faces.
    EXPECT_GE(faces, 7) << "a face-up card on each column";
}

TEST_F(Picker, LeftHandMovesTheStockAtOnceAndLeavesTheGameAsItWas) {
    Settle();
    // A draw first makes the state differ from a fresh deal, so a game dealt anew by the switch
    // would show in the comparison of the piles.
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    // Finds the stock by its empty-place sprite in the last frame; -1 means it was not drawn and
    // fails the right-handed check.
    auto stockX = [&] {
        for (const auto& r : h.platform().headlessRenderer().lastFrame())
            if (r.name == "Card-Empty-Stock") return r.quad.center.x;
        return -1.0f;
    };
    const std::string piles = game().cardDeck->ToJsonString();
    ASSERT_GT(stockX(), 360) << "right-handed: the stock on the right";
    OpenOptions();
    TapRow("LeftHand/Switch");
    h.Step(3);
    EXPECT_LT(stockX(), 360);
    EXPECT_EQ(game().cardDeck->ToJsonString(), piles);
}

TEST_F(Picker, TheLanguagePickerRelabelsOpenScreensAndTheCurrentLanguageChangesNothing) {
    OpenOptions();
    TapRow("Language");
    h.RunSeconds(0.5);
    UISelectLanguage& picker = *option().uiLanguage;
    ASSERT_EQ(picker.itemList.size(), engine::Localization::knownLanguages().size());
    EXPECT_EQ(picker.itemList[2]->countryName, "ChineseSimplified");
    EXPECT_EQ(picker.itemList[2]->uiCountry->text(), "简体中文") << "each language in its own name";

    // Held by reference, so the same name shows the running count after each tap: still 0 for the
    // current language, then 1 for a real change.
    const int& changes = Count(MessageDefine::LANGUAGE_CHANGED);
    TapObject(picker.itemList[0]->gameObject());
    EXPECT_EQ(changes, 0) << "English is current";

    TapObject(picker.itemList[2]->gameObject());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GameSetting::Instance()->language, "ChineseSimplified");
    h.Step();
    EXPECT_TRUE(DrawnText("选项")) << "the options screen's title, open under the picker";
    EXPECT_TRUE(DrawnText("牌背"));
    // The language read after the restart has to come from the stored setting, as nothing selects
    // it again.
    h.Reboot();
    Settle();
    EXPECT_EQ(engine::Localization::language(), "ChineseSimplified");
}

}  // namespace
}  // namespace options_testing
