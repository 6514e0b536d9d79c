// Every preference key the game writes, filled in turn with each kind of garbage: the game starts
// on it, plays a little, and must neither crash nor leave an illegal table, and must repair the key
// or leave it alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "GameHarness.h"
#include "GameIdle.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UIControl.h"
#include "screens/UIGameWin.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardSite.h"
#include "table/MoveRule.h"
#include "table/TableRules.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using testing_support::GameHarness;

// What a key holds, which decides the garbage of the wrong type.
enum class Kind { intSetting, textSetting, object, list, number, pile, text };

struct Key {
    std::string name;
    Kind kind;
    bool readInPlay = true;     // whether the play below reads it
    bool emptyIsValid = false;  // the empty text is a value it may hold
};

// The keys a game on a fresh install writes (the settings, the records, the saved game and the
// restart snapshot), in groups that run as tests of their own.
struct Group {
    std::string name;
    std::vector<Key> keys;
    bool win = false;  // the play also wins a game, which reads and writes the score lists
};

std::vector<Key> IntSettings(std::initializer_list<const char*> names) {
    std::vector<Key> keys;
    for (const char* name : names) keys.push_back({name, Kind::intSetting});
    return keys;
}
std::vector<Key> Piles(const std::string& prefix, std::initializer_list<std::string> types) {
    std::vector<Key> keys;
    for (const std::string& type : types) keys.push_back({prefix + type, Kind::pile});
    return keys;
}
// Shared by two groups: with the prefix "SaveHistory_" these name the saved game's columns, and
// with an empty prefix those of the restart snapshot.
const std::vector<std::string> kColumns{"CardAnchor_7",  "CardAnchor_8",  "CardAnchor_9", "CardAnchor_10",
                                        "CardAnchor_11", "CardAnchor_12", "CardAnchor_13"};
std::vector<Key> Columns(const std::string& prefix) {
    std::vector<Key> keys;
    for (const std::string& type : kColumns) keys.push_back({prefix + type, Kind::pile});
    return keys;
}

// GoogleTest finds this by the type of its argument and prints a group by its name in test
// listings and failures, not as raw bytes.
void PrintTo(const Group& group, std::ostream* out) {
    *out << group.name;
}

// Each group becomes one test, and its name the end of the test's name, so names must be unique
// and keep to letters and digits. A key's kind selects the garbage it gets.
const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {"PlaySettings", IntSettings({"cardMode", "style", "orientation", "leftHanded", "hint", "sound"})},
        {"PromptSettings",
         IntSettings({"timeMoves", "scoring", "googleSigned", "notify", "rateNotice", "newCardbackNotice",
                      "firstPlay", "inviteNotice", "newInviteCardbackNotice", "noWinningMovesNotice",
                      "animationSpeed"})},
        {"TextSettings",
         {{"backdrop", Kind::textSetting},
          {"cardback", Kind::textSetting},
          {"lastDailyNotice", Kind::textSetting, true, true},
          {"language", Kind::textSetting, true, true}}},
        {"Records",
         {{"Stats", Kind::object},
          {"DataStatistics", Kind::object},
          {"draw1ModelStats", Kind::object},
          {"draw3ModelStats", Kind::object},
          {"magicWand", Kind::object},
          {"allTimeCrown", Kind::number},
          {"day7Status", Kind::list},
          {"scoreDataList", Kind::list},
          {"2026_1", Kind::list}},
         true},
        {"SavedGameTexts",
         {{"SaveHistory_GameType", Kind::text},
          {"SaveHistory_DateTime", Kind::text},
          {"SaveHistory_MoveList", Kind::list, true, true},
          {"MoveHistory", Kind::text, false}}},
        {"SavedGameTopPiles", Piles("SaveHistory_", {"CardDeck", "CardDraw", "CardSite_0", "CardSite_1",
                                                     "CardSite_2", "CardSite_3"})},
        {"SavedGameColumns", Columns("SaveHistory_")},
        {"Notifications", {{"NotificationSchedule", Kind::list}}},
        {"RestartSnapshot",
         [] {
             std::vector<Key> keys = Columns("");
             keys.push_back({"CardDeck", Kind::pile});
             return keys;
         }()},
    };
    return groups;
}

// One kind of garbage, written to a key.
struct Garbage {
    std::string what;
    std::function<void(const std::string& key)> write;
};

void Text(const std::string& key, const std::string& text) {
    PlayerPrefs::SetString(key, text);
}

// Four texts go to a key of any kind, then the switch adds what is wrong for this kind. An int
// setting gets 7 cases in all, a list 6 and a text 5.
std::vector<Garbage> GarbageFor(Kind kind) {
    std::string bytes(256, '\0');
    // The fixed seed gives the same 256 bytes on each call, so a failure on them can be repeated.
    std::mt19937 random(7);
    for (char& b : bytes) b = char(random() & 0xff);
    std::vector<Garbage> garbage = {
        {"empty text", [](const std::string& key) { Text(key, ""); }},
        {"random bytes", [bytes](const std::string& key) { Text(key, bytes); }},
        {"1 MB of text", [](const std::string& key) { Text(key, std::string(size_t(1) << 20, 'x')); }},
        {"JSON nested 10 000 deep",
         [](const std::string& key) { Text(key, std::string(10000, '[') + std::string(10000, ']')); }},
    };
    // The writers made here run after this function has returned, so they hold their own copy of
    // the value and not a reference to it.
    auto text = [](std::string json) { return [json](const std::string& key) { Text(key, json); }; };
    auto number = [](int value) {
        return [value](const std::string& key) { PlayerPrefs::SetInt(key, value); };
    };
    switch (kind) {
        case Kind::intSetting:
            // The quotes are part of the stored text here, while the next entry stores the bare
            // digit. Both put text into a key that normally holds an int.
            garbage.push_back({"a string where a number is", text("\"1\"")});
            garbage.push_back({"text where a number is", text("1")});
            garbage.push_back({"the smallest number", number(INT_MIN)});
            break;
        case Kind::object:
        case Kind::pile:
            garbage.push_back({"an array where an object is", text("[1,2,3]")});
            garbage.push_back({"an int stored where text is kept", number(7)});
            break;
        case Kind::list:
            garbage.push_back({"an object where an array is", text(R"({"score":1})")});
            garbage.push_back({"an int stored where text is kept", number(7)});
            break;
        case Kind::number:
            garbage.push_back({"a string where a number is", text("\"3\"")});
            garbage.push_back({"a number beyond any int", text("1e300")});
            garbage.push_back({"an int stored where text is kept", number(7)});
            break;
        case Kind::textSetting:
        case Kind::text:
            garbage.push_back({"an int stored where text is kept", number(0)});
            break;
    }
    return garbage;
}

testing_support::GameHarness::Options Game(const std::string& dir) {
    GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    options.dataDir = dir;
    return options;
}
// Names no scenes, unlike Game, so a test can write and read preferences in the directory without
// the game's scenes starting on them.
GameHarness::Options Store(const std::string& dir) {
    GameHarness::Options options;
    options.dataDir = dir;
    return options;
}

GameControl& Controller() {
    return *GameControl::gameControl;
}
bool Settled() {
    return testing_support::GameIdle();
}
// Waits up to 3000 frames for the game to become idle, then runs 30 more. A failed assertion
// returns from this function only, so callers carry on until they check HasFatalFailure.
void Settle(GameHarness& h) {
    ASSERT_TRUE(h.RunUntil(Settled, 3000));
    h.Step(30);
}

// Every card on its foundation but the king of clubs, which a tap takes there from the first column.
void Win(GameHarness& h) {
    GameControl& game = Controller();
    // Emptied first, so that no card is still in its old pile when it is added to a new one below.
    for (CardSlot* pile : MoveRule::Instance()->allCardSlot) pile->Clear();
    for (int suit = 0; suit < 4; ++suit) {
        // The deck is taken as four runs of 13 cards, one per suit: suit 2 covers the indices 26
        // to 38.
        std::vector<CardBase*> run(game.deck.begin() + suit * 13, game.deck.begin() + suit * 13 + 13);
        for (CardBase* card : run) card->Flip(true, false);
        // The last suit goes up without its king, index 51 of the deck, which is the card that
        // deck.back() then puts on the first column.
        if (suit == 3) run.pop_back();
        game.cardSiteList[size_t(suit)]->AddCards(run, -1);
    }
    CardBase* king = game.deck.back();
    game.cardAnchorList[0]->AddCards({king}, -1);
    for (CardSlot* pile : MoveRule::Instance()->allCardSlot) pile->SetRefresh();
    h.Step(2);
    h.Tap(king->GetPosition().xy());
    UIGameWin& win = *UIControl::uiControl->uiGameWin;
    // The win screen may take up to 600 frames to show its buttons. The tap on its new game button
    // below needs them active, and leaves the caller to wait for the new deal.
    ASSERT_TRUE(h.RunUntil([&] { return win.uiBtnParent->activeSelf(); }, 600));
    h.Tap(win.uiNewGameBtn->gameObject().transform().position().xy());
}

// Deals or resumes, taps the stock and the columns' top cards, undoes, restarts, deals a new game
// (the one in play counts as lost), wins if asked, pauses and resumes.
void Play(GameHarness& h, bool win = false) {
    Settle(h);
    for (int draw = 0; draw < 3; ++draw) {
        h.Tap(Controller().cardDeck->GetPosition().xy());
        h.Step(20);
    }
    // The top card is looked up just before each tap, since an earlier tap may have moved cards
    // between columns. An empty column gives null and is passed over.
    for (CardAnchor* column : Controller().cardAnchorList)
        if (CardBase* top = column->GetTopCard()) {
            h.Tap(top->GetPosition().xy());
            h.Step(20);
        }
    h.PressKey(engine::Key::Z, true);
    h.Step(20);
    Controller().RestartGame();
    Settle(h);
    h.PressKey(engine::Key::F2);
    Settle(h);
    if (win) {
        Win(h);
        Settle(h);
    }
    h.Pause();
    h.Resume();
    h.Step(20);
}

// Gives one text for each broken rule and an empty list for a legal table, so that comparing it
// with an empty list prints what is wrong.
std::vector<std::string> BrokenTableRules() {
    std::vector<TableRules::Pile> piles;
    for (const CardSlot* pile : MoveRule::Instance()->allCardSlot) piles.push_back(TableRules::Of(*pile));
    std::vector<std::string> broken = TableRules::Check(piles, true);
    if (Controller().deck.size() != 52)
        broken.push_back("the deck holds " + std::to_string(Controller().deck.size()));
    return broken;
}

// The key's value as the store holds it, its kind told apart by two defaults.
std::string Stored(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return "absent";
    // An int comes back the same whatever the default, while a text makes GetInt return the
    // default. A stored int 7 gives 7 both times and reads "int 7"; the text "7" gives 0 and 1,
    // which differ, and reads "text 7".
    if (PlayerPrefs::GetInt(key, 0) == PlayerPrefs::GetInt(key, 1))
        return "int " + std::to_string(PlayerPrefs::GetInt(key));
    return "text " + PlayerPrefs::GetString(key);
}

// The keys in the store's file.
std::set<std::string> KeysIn(const std::string& dir) {
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((fs::path(dir) / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &select, nullptr) == SQLITE_OK)
            while (sqlite3_step(select) == SQLITE_ROW)
                keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        // Does nothing if the statement was not prepared, as the pointer is then null.
        sqlite3_finalize(select);
    }
    // Called even when opening failed, because SQLite usually hands out a handle then too, which
    // must be released.
    sqlite3_close(db);
    return keys;
}

// A data directory after a first start: games dealt, played a little, won and saved.
// A fresh temporary directory, removed with its owner.
struct TempDir {
    explicit TempDir(const std::string& prefix) : path(testing_support::MakeTempDir(prefix)) {}
    ~TempDir() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // Not copyable, since two owners of one path would each remove it, the first while the second
    // still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string path;
};

// Plays the first game once per process, and each case then starts from a copy of the result. The
// harness ends inside the lambda, so no game has the directory open when it is copied. Cases must
// not write here, or their garbage would reach the cases after them.
const std::string& TemplateDir() {
    static const TempDir made("solitaire-garbage-template");
    static std::once_flag once;
    const std::string& dir = made.path;
    std::call_once(once, [&dir] {
        GameHarness h(Game(dir));
        Play(h, true);
        h.Quit();
    });
    return dir;
}

class GarbageTest : public ::testing::TestWithParam<Group> {
  protected:
    void Run(const Group& group) {
        for (const Key& key : group.keys)
            for (const Garbage& garbage : GarbageFor(key.kind)) {
                // Adds the key and the garbage to the message of a failure inside the case, as one
                // test runs many cases.
                SCOPED_TRACE(key.name + ": " + garbage.what);
                RunCase(key, garbage, group.win);
                // A fatal failure ends the group here, while a failed EXPECT lets the remaining
                // cases run.
                if (HasFatalFailure()) return;
            }
    }

  private:
    // Copies the template, spoils one key through a harness without scenes, then starts the real
    // game on the copy and plays. A fresh copy for each case means that only one key is bad at a
    // time.
    void RunCase(const Key& key, const Garbage& garbage, bool win) {
        const TempDir copy("solitaire-garbage");
        const std::string& dir = copy.path;
        // The temporary directory already exists, so the template's contents are merged into it.
        fs::copy(TemplateDir(), dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::string written;
        {
            // The block ends this harness before the game's own opens the same directory.
            GameHarness store(Store(dir));
            garbage.write(key.name);
            PlayerPrefs::Save();
            // Read back through Stored, so that the comparison after the play sets two values of
            // the same form side by side.
            written = Stored(key.name);
        }
        {
            GameHarness h(Game(dir));
            Play(h, win);
            if (HasFatalFailure()) return;
            EXPECT_EQ(BrokenTableRules(), std::vector<std::string>{});
            // Garbage may be quoted in the log only in part: with the 1 MB text in a key, a line
            // that repeats it whole fails here.
            for (const std::string& line : h.log()) EXPECT_LT(line.size(), 4096u) << line.substr(0, 80);
            // The quotes make the match exact: a line about 'SaveHistory_CardAnchor_7' does not
            // count as one about 'CardAnchor_7'.
            const bool logged = h.LogContains("'" + key.name + "'");
            // Skips keys the play does not read, and the empty text where that is a valid value;
            // Stored gives it as "text " with nothing after the space. For the rest, either a
            // changed value or a log line that names the key is enough.
            if (key.readInPlay && !(key.emptyIsValid && written == "text ")) {
                EXPECT_TRUE(Stored(key.name) != written || logged) << "the key keeps its garbage, unlogged";
            }
            h.Quit();
        }
    }
};

// Fails when the first game writes a key that no group lists, so a new preference has to be given
// a kind and garbage of its own. A listed key that the game did not write is not reported.
TEST(Garbage, EveryKeyTheGameWritesIsInAGroupBelow) {
    std::set<std::string> listed;
    for (const Group& group : Groups())
        for (const Key& key : group.keys) listed.insert(key.name);
    for (const std::string& key : KeysIn(TemplateDir())) EXPECT_TRUE(listed.contains(key)) << key;
}

TEST_P(GarbageTest, TheGameStartsAndPlaysOnGarbageInEachKey) {
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Keys, GarbageTest, ::testing::ValuesIn(Groups()),
                         [](const ::testing::TestParamInfo<Group>& group) { return group.param.name; });

}  // namespace
