/*
 * Checks that a game survives a restart of the program and that a bad save is refused instead of
 * resumed. The tests pause the game so that it is stored, edit the stored text through PlayerPrefs
 * where needed, then reboot and compare. The order matters: an edit made before the pause could be
 * overwritten by it. A refused save shows in two ways, an emptied Stats entry and a line in the
 * log.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "FlowFixture.h"
#include "data/Stats.h"
#include "engine/PlayerPrefs.h"
#include "table/MoveHistory.h"

namespace flow_testing {
namespace {

using Save = FlowTest;

TEST_F(Save, APausedGameResumesWithTheSamePilesFiguresAndUndoList) {
    Settle();
    // Entry i is the table after draw i + 1, so after[2] is what must resume and after[1] is what
    // a single undo must bring back.
    std::vector<std::vector<std::string>> after;  // the piles after each draw
    for (int i = 0; i < 3; ++i) {
        game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
        h.Step(30);
        after.push_back(PileTexts());
    }
    // Set by hand so that the figures compared below include a score of known value.
    Stats::Instance()->score = 35;
    h.Pause();
    const std::string figures = Stats::Instance()->ToJsonString();
    h.Reboot();
    Settle();
    EXPECT_EQ(PileTexts(), after[2]);
    EXPECT_EQ(Stats::Instance()->ToJsonString(), figures);
    EXPECT_EQ(game().gameType, GameControl::GameType::normal);
    EXPECT_FALSE(game().currentRound.has_value());
    ASSERT_EQ(MoveHistory::Instance()->Count(), 3);
    game().UndoMove();
    h.Step(30);
    EXPECT_EQ(PileTexts(), after[1]) << "undo reaches back across the restart";
}

TEST_F(Save, EveryMoveAndUndoIsSavedAtOnceWithoutAPause) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    // A single frame and no pause: the stored text has to match the table by then.
    h.Step();
    const std::string waste = game().cardDraw->ToJsonString();
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_CardDraw"), waste);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_MoveList"),
              MoveHistory::Instance()->ToJsonString());
    game().UndoMove();
    h.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_CardDraw"), game().cardDraw->ToJsonString());
    // The one move was undone, so the stored list must be an empty array and not the old entry.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_MoveList"), "[]");
}

TEST_F(Save, AStoredUndoListThatDoesNotFitTheTableIsDropped) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    h.Pause();
    const std::vector<std::string> piles = PileTexts();
    // Just the undo list is replaced, after the pause has stored the game. The pile texts stay
    // good, so the table must resume and the list alone be given up.
    engine::PlayerPrefs::SetString("SaveHistory_MoveList", R"([{"from":7,"to":0,"count":5}])");
    engine::PlayerPrefs::Save();
    h.Reboot();
    Settle();
    EXPECT_EQ(PileTexts(), piles) << "the game resumes";
    EXPECT_EQ(MoveHistory::Instance()->Count(), 0);
}

TEST_F(Save, ADamagedSaveIsClearedAndANewGameDealt) {
    struct Case {
        const char* what;
        const char* key;
        const char* text;
    };
    // Each case spoils one key and leaves the others as the pause wrote them: text cut off midway,
    // a duplicate card, a card that lies the wrong way up, and a value that does not parse as a
    // number.
    const Case cases[] = {
        {"not a pile text", "SaveHistory_CardSite_0", "{\"anchorIndex\":0,\"cards\":[{\"suit\":"},
        {"a card twice", "SaveHistory_CardSite_0",
         "{\"anchorIndex\":0,\"cards\":[{\"suit\":0,\"rank\":1,\"flip\":true},{\"suit\":0,\"rank\":1,"
         "\"flip\":true}]}"},
        {"a face-up stock", "SaveHistory_CardDeck",
         "{\"anchorIndex\":6,\"cards\":[{\"suit\":0,\"rank\":1,\"flip\":true}]}"},
        {"a game type that is no number", "SaveHistory_GameType", "x"},
    };
    for (const Case& c : cases) {
        Settle();
        h.Pause();
        engine::PlayerPrefs::SetString(c.key, c.text);
        engine::PlayerPrefs::Save();
        h.Reboot();
        ASSERT_TRUE(h.RunUntil([this] { return Booted(); }));
        // Two frames are enough for the save to be judged. The checks come before Settle, which
        // waits for the new deal.
        h.Step(2);
        EXPECT_EQ(engine::PlayerPrefs::GetString("Stats"), "") << c.what;
        EXPECT_TRUE(h.LogContains("the saved game is damaged")) << c.what;
        // Lets the replacement game be dealt, so that the next case pauses a good table.
        Settle();
    }
}

// The saved piles as JSON by key, edited card by card.
class SavedTable {
  public:
    // Reads what is stored, not the live piles, so the game must have been paused first. Text that
    // is not valid JSON makes parse throw.
    explicit SavedTable(const std::vector<CardSlot*>& piles) {
        for (const CardSlot* pile : piles) {
            const std::string key = "SaveHistory_" + pile->type;
            piles_[key] = nlohmann::json::parse(engine::PlayerPrefs::GetString(key));
        }
    }
    // The reference points into the map, so changes through it end up in Store. A misspelt pile
    // name would quietly add a new entry, since operator[] creates what it does not find.
    nlohmann::json& Cards(const std::string& pile) { return piles_["SaveHistory_" + pile]["cards"]; }
    // Takes the card from whichever pile holds it and puts it on top of the pile.
    void Move(int suit, int rank, const std::string& pile, bool faceUp) {
        for (auto& [key, saved] : piles_) {
            nlohmann::json& cards = saved["cards"];
            // erase(i--) keeps the index on the card that slides into the gap. At i = 0 the
            // unsigned index wraps round and the loop's ++i brings it back to 0.
            for (size_t i = 0; i < cards.size(); ++i)
                if (cards[i]["suit"] == suit && cards[i]["rank"] == rank) cards.erase(i--);
        }
        // The old copy is gone by now, so the table keeps one of each card. The end of the array
        // is the top of the pile.
        Cards(pile).push_back({{"suit", suit}, {"rank", rank}, {"flip", faceUp}});
    }
    void Store() const {
        for (const auto& [key, saved] : piles_) engine::PlayerPrefs::SetString(key, saved.dump());
        engine::PlayerPrefs::Save();
    }

  private:
    std::map<std::string, nlohmann::json> piles_;
};

constexpr int kDiamonds = 0, kHearts = 1, kSpades = 2, kClubs = 3;

TEST_F(Save, APositionTheTableRulesDoNotAllowIsADamagedSave) {
    struct Case {
        const char* what;
        std::function<void(SavedTable&)> edit;
        bool resumes;
    };
    // Column 7 holds the king of spades and then the given card, face up.
    auto kingAnd = [](int suit, int rank) {
        // Suit and rank are captured by value, because the returned lambda runs long after kingAnd
        // has returned.
        return [suit, rank](SavedTable& t) {
            // Loops over a copy, since Move erases from the very column being emptied. The cards
            // go face down, as a face-up card in the stock is itself a damaged save.
            for (const nlohmann::json& card : nlohmann::json(t.Cards("CardAnchor_7")))
                t.Move(card["suit"], card["rank"], "CardDeck", false);
            t.Move(kSpades, 13, "CardAnchor_7", true);
            t.Move(suit, rank, "CardAnchor_7", true);
        };
    };
    // Diamonds and hearts are red, spades and clubs black. On the black king of spades the queen
    // of hearts fits, the queen of clubs fails by colour alone and the jack of hearts by rank
    // alone. The accepted cases show that the editing as such does not make a save bad.
    const std::vector<Case> cases = {
        {"a king and a queen of the other colour", kingAnd(kHearts, 12), true},
        {"a king and a queen of its colour", kingAnd(kClubs, 12), false},
        {"a king and a jack", kingAnd(kHearts, 11), false},
        {"a face-up card below a face-down one",
         [](SavedTable& t) { t.Cards("CardAnchor_13")[0]["flip"] = true; }, false},
        {"a foundation from the two down",
         [](SavedTable& t) {
             // The two is pushed first and so lies beneath the ace: the right cards in the wrong
             // order.
             t.Move(kDiamonds, 2, "CardSite_0", true);
             t.Move(kDiamonds, 1, "CardSite_0", true);
         },
         false},
        {"a foundation of two suits",
         [](SavedTable& t) {
             // Rank order is right here, ace then two, which leaves the suit as the sole fault.
             t.Move(kDiamonds, 1, "CardSite_0", true);
             t.Move(kHearts, 2, "CardSite_0", true);
         },
         false},
        {"a foundation without its ace", [](SavedTable& t) { t.Move(kClubs, 2, "CardSite_3", true); }, false},
        {"a foundation from the ace up",
         [](SavedTable& t) {
             t.Move(kClubs, 1, "CardSite_3", true);
             t.Move(kClubs, 2, "CardSite_3", true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        h.Pause();
        SavedTable table(Piles());
        c.edit(table);
        table.Store();
        // Taken after the edit, for comparison with the resumed column.
        const std::string column = table.Cards("CardAnchor_7").dump();
        // The log carries on across reboots, so just the lines added from here on may count; an
        // earlier case's message would otherwise be found again.
        const size_t logged = h.log().size();
        h.Reboot();
        ASSERT_TRUE(h.RunUntil([this] { return Booted(); }));
        h.Step(2);
        const bool damaged =
            std::any_of(h.log().begin() + std::ptrdiff_t(logged), h.log().end(), [](const std::string& line) {
                return line.find("the saved game is damaged") != std::string::npos;
            });
        EXPECT_EQ(damaged, !c.resumes);
        // An accepted save keeps its stored figures, a refused one has them emptied.
        EXPECT_EQ(engine::PlayerPrefs::GetString("Stats").empty(), !c.resumes);
        if (c.resumes) {
            Settle();
            // The live text is parsed and dumped again so that both sides are written by the same
            // library, with the same spacing and key order.
            EXPECT_EQ(nlohmann::json::parse(game().cardAnchorList[0]->ToJsonString())["cards"].dump(),
                      column);
        }
    }
}

}  // namespace
}  // namespace flow_testing
