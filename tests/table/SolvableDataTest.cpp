/*
 * Tests which deals SolvableData loads and which one it picks for a player. Boot writes both deal
 * files into a temporary folder and starts a headless engine on it; SetPlayer then sets the saved
 * statistics that GetRoundByDp goes by. Ids in the made-up catalogue reveal their band, so IdOf
 * and BandOf turn a picked round back into the band it came from. Some tests need no folder: they
 * parse text directly or load the shipped files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "data/DataStatistics.h"
#include "table/SolvableData.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameHarness;
using Suit = CardBase::Suit;
using RoundType = CardSolvableRound::RoundType;

// A well-formed deal line: 28 consecutive cards of the deck order (suit code, then rank) from start.
std::string Line(int start) {
    std::string line;
    int card = start;
    // Column n gets n cards, 28 in all.
    for (int column = 1; column <= 7; ++column) {
        for (int k = 0; k < column; ++k, ++card) {
            // Wraps past the last card of the deck, so the 28 cards are distinct for any start
            // from 0 up. Card 13 becomes "1-1", the ace of hearts.
            const int i = card % 52;
            line += std::to_string(i / 13) + "-" + std::to_string(i % 13 + 1) + " ";
        }
        if (column < 7) line += "|";
    }
    return line;
}

std::string DailyFile(int lines) {
    std::string text;
    // Line i begins with card i, so a round's first card tells which line it was read from.
    for (int i = 0; i < lines; ++i) text += Line(i) + "\n";
    return text;
}

// Catalogue ids tell their band: 1.. band 0 (with 5822), 101.. band 1, 151.. band 1.1, 201.. band 2 ...
nlohmann::json Catalogue() {
    nlohmann::json catalogue = nlohmann::json::object();
    // The key is the id as text, and the entry holds the id once more as a number.
    auto add = [&](int id, double lv) {
        catalogue[std::to_string(id)] = {{"id", id}, {"data", Line(id)}, {"lv", lv}};
    };
    // Seven ordinary deals in band 0, a number the novice test relies on; the other bands get four
    // each.
    for (int id = 1; id <= 7; ++id) add(id, 0);
    add(SolvableData::kExcludedRoundId, 0);
    for (int k = 1; k <= 4; ++k) {
        add(100 + k, 1);
        add(150 + k, 1.1);
        add(200 + k, 2);
        add(300 + k, 3);
        add(400 + k, 4);
    }
    return catalogue;
}

double BandOf(int id) {
    // The excluded id is caught first, as dividing it by 100 would give a band that does not
    // exist.
    if (id < 100 || id == SolvableData::kExcludedRoundId) return 0;
    // Integer division gives the band, 203 / 100 = 2. The ids of band 1.1 need their own test,
    // since 151 / 100 would give 1.
    return id >= 150 && id < 200 ? 1.1 : id / 100;
}

int IdOf(const CardSolvableRound& round) {
    EXPECT_EQ(round.roundId[0], 'n');
    // Drops the letter in front: "n203" gives 203.
    return std::stoi(round.roundId.substr(1));
}

// A headless engine on an assets folder holding only the two deal files.
class SolvableDataTest : public ::testing::Test {
  protected:
    ~SolvableDataTest() override {
        // Members are destroyed only after this body, so the harness is ended by hand before its
        // folder goes.
        h.reset();
        fs::remove_all(assets);
    }

    SolvableData& Boot(const std::string& daily, const nlohmann::json& catalogue = Catalogue()) {
        // A test may boot several times; the old engine ends before the files are rewritten and a
        // new one starts.
        h.reset();
        fs::create_directories(assets + "/StreamingAssets");
        fs::create_directories(assets + "/Resources/Levels");
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before the engine reads them.
        std::ofstream(assets + "/StreamingAssets/sd") << daily;
        std::ofstream(assets + "/Resources/Levels/levels.json") << catalogue.dump(1);
        GameHarness::Options options;
        options.assetsPath = assets;
        h = std::make_unique<GameHarness>(options);
        return *SolvableData::Instance();
    }

    // The player's wins and difficulty points; dp -1 keeps the player protected.
    static void SetPlayer(int wins, int dp) {
        DataStatistics::DataStatisticsSave& save = DataStatistics::Instance()->dataSave;
        save.winTimes = wins;
        // A dp of -1 is not stored but brought about by having played no games; with 100 games
        // played the given points count.
        save.playtimes = dp < 0 ? 0 : 100;
        save.difficultyPoint = dp < 0 ? 0 : dp;
    }

    std::string assets = testing_support::MakeTempDir("solvable-assets");
    std::unique_ptr<GameHarness> h;
};

TEST(CardSolvableRoundTest, ExtraSpacesAndTrailingBarParseAsWithout) {
    const std::string compact = "3-2 |0-11 2-7 |2-6 2-12 3-4";
    const auto plain = CardSolvableRound::FromLine(compact, 7, RoundType::normal);
    const auto spaced =
        CardSolvableRound::FromLine("  3-2   |  0-11    2-7 | 2-6 2-12  3-4 |", 7, RoundType::normal);
    // Both must have parsed before their columns are looked at.
    ASSERT_TRUE(plain && spaced);
    // The closing bar adds an empty fourth column, so the loop below compares only the three that
    // both rounds have.
    ASSERT_EQ(spaced->cardList.size(), 4u);
    EXPECT_TRUE(spaced->cardList[3].empty());
    for (size_t c = 0; c < plain->cardList.size(); ++c) {
        ASSERT_EQ(spaced->cardList[c].size(), plain->cardList[c].size());
        for (size_t k = 0; k < plain->cardList[c].size(); ++k) {
            EXPECT_EQ(spaced->cardList[c][k].suit, plain->cardList[c][k].suit);
            EXPECT_EQ(spaced->cardList[c][k].rank, plain->cardList[c][k].rank);
        }
    }
}

TEST(CardSolvableRoundTest, SuitCodes) {
    struct Case {
        const char* piece;
        Suit suit;
        int rank;
    };
    // The last case shows that the code 7, beyond the four suits, also reads as diamonds.
    for (const Case& c :
         {Case{"0-1", Suit::Spades, 1}, Case{"3-13", Suit::Diamonds, 13}, Case{"2-12", Suit::Clubs, 12},
          Case{"1-5", Suit::Hearts, 5}, Case{"7-4", Suit::Diamonds, 4}}) {
        const auto item = CardSolvableItem::FromPiece(c.piece);
        ASSERT_TRUE(item) << c.piece;
        EXPECT_EQ(item->suit, c.suit) << c.piece;
        EXPECT_EQ(item->rank, c.rank) << c.piece;
    }
}

TEST_F(SolvableDataTest, BandKeyFollowsWinsAndPoints) {
    Boot(DailyFile(3));
    struct Case {
        int wins, dp;
        double band;
    };
    // A bonus that depends on the wins plus the points gives a, and a chooses the band. In these
    // rows 89 and 90 lead to band 1, 41 to 80 to band 2, 10 to 40 to band 3, 0 to band 4 and -1 to
    // band 0. With three wins even 100 points leave the player in band 0.
    const Case cases[] = {
        {0, 100, 0}, {3, 100, 0},               // up to the protection: band 0
        {5, 40, 1},                             // bonus at (5 - 3) mod 7 = 2: 50, a = 90
        {4, -1, 1},  {6, 0, 2},   {9, 0, 3},    // 90 + (-1); 50; 10
        {10, 0, 1},  {12, 0, 2},  {13, 0, 3},   // 90 (band 1.1 only from 11 wins); 50; 10
        {17, 0, 4},                             // bonus 0, a = 0
        {30, 0, 2},  {32, 30, 3}, {32, 31, 2},  // 50; 10 + 30 = 40; 41
        {35, -1, 0},                            // bonus 0, a = -1
        {70, 0, 2},  {71, 0, 3},  {75, 0, 4},   // 50; 10; 0
        {75, 80, 2}, {76, 0, 2},                // a = 80; index wraps to 0: 50
    };
    for (const Case& c : cases) {
        SetPlayer(c.wins, c.dp);
        const auto round = SolvableData::Instance()->GetRoundByDp();
        ASSERT_TRUE(round);
        EXPECT_EQ(round->roundType, RoundType::normal);
        // All rows use one store, which may remember earlier picks, so the band is checked and not
        // the id.
        EXPECT_EQ(BandOf(IdOf(*round)), c.band) << "wins " << c.wins << " dp " << c.dp;
    }
}

TEST_F(SolvableDataTest, PickIsLoggedAndRecorded) {
    Boot(DailyFile(3));
    SetPlayer(5, 40);
    const int id = IdOf(*SolvableData::Instance()->GetRoundByDp());
    // The logged dp is the sum that chose the band, the bonus of 50 for five wins plus 40 points,
    // not the stored points.
    EXPECT_TRUE(h->LogContains("roundId=" + std::to_string(id) + ";lv=1;dp=90;win=5"));
    EXPECT_EQ(DataStatistics::Instance()->dataSave.lastPlayRoundId, id);
}

TEST_F(SolvableDataTest, BandOneJoinsBandOnePointOneFromElevenWins) {
    SolvableData& store = Boot(DailyFile(3));
    SetPlayer(11, 0);  // bonus 90: band 1
    std::set<double> bands;
    // Forty picks from eight deals, four in each band, are plenty for both bands to turn up.
    for (int i = 0; i < 40; ++i) bands.insert(BandOf(IdOf(*store.GetRoundByDp())));
    EXPECT_EQ(bands, (std::set<double>{1, 1.1}));
    // Joining the bands for a pick must not add the deals of band 1.1 to the stored list of band
    // 1.
    EXPECT_EQ(store.roundList.at(1).size(), 4u);  // the catalogue is not changed
}

TEST_F(SolvableDataTest, WithoutWinsNothingIsRemembered) {
    SolvableData& store = Boot(DailyFile(3));
    SetPlayer(0, 0);
    // A multiset, because the test counts how often an id comes back.
    std::multiset<int> ids;
    for (int i = 0; i < 100; ++i) ids.insert(IdOf(*store.GetRoundByDp()));
    EXPECT_TRUE(store.lastTenRound.empty());
    // Before the first win the excluded deal can be picked as well; the novice test below, with
    // two wins, expects it never to be.
    EXPECT_GT(ids.count(SolvableData::kExcludedRoundId), 0u);
    // With 100 picks from eight deals it is next to certain that deal 1 comes more than once.
    EXPECT_GT(ids.count(1), 1u);
}

TEST_F(SolvableDataTest, NoviceNeverGetsOneOfTheLastFive) {
    SolvableData& store = Boot(DailyFile(3));
    SetPlayer(2, 0);  // band 0: seven deals besides 5822
    std::vector<int> ids;
    for (int i = 0; i < 100; ++i) {
        const int id = IdOf(*store.GetRoundByDp());
        EXPECT_NE(id, SolvableData::kExcludedRoundId);
        // Early picks have fewer than five before them, hence the second bound. With seven deals
        // and five ruled out, two remain to choose from.
        for (size_t back = 1; back <= 5 && back <= ids.size(); ++back) EXPECT_NE(id, ids[ids.size() - back]);
        ids.push_back(id);
        EXPECT_LE(store.lastTenRound.size(), 5u);
    }
}

TEST_F(SolvableDataTest, ExperiencedPlayerGetsNoRepeatUntilTheBandIsUsedUp) {
    SolvableData& store = Boot(DailyFile(3));
    SetPlayer(20, 0);  // bonus at (20 - 10) mod 8 = 2: 50, band 2 of four deals
    std::set<int> ids;
    // Four picks without a repeat must use up the four deals of the band.
    for (int i = 0; i < 4; ++i) ids.insert(IdOf(*store.GetRoundByDp()));
    EXPECT_EQ(ids, (std::set<int>{201, 202, 203, 204}));
    const int fifth = IdOf(*store.GetRoundByDp());
    EXPECT_EQ(BandOf(fifth), 2);
    // With no unplayed deal left the memory starts afresh and holds only the fifth pick, which may
    // be any deal of the band.
    EXPECT_EQ(store.lastTenRound, std::vector<int>{fifth});
}

TEST_F(SolvableDataTest, BandMissingFromTheCatalogueFallsBackToBandZero) {
    nlohmann::json catalogue = Catalogue();
    // Takes out 401 to 404, the whole of band 4, so the band the player is due has no deals.
    for (int k = 1; k <= 4; ++k) catalogue.erase(std::to_string(400 + k));
    SolvableData& store = Boot(DailyFile(3), catalogue);
    SetPlayer(17, 0);  // a = 0: band 4
    EXPECT_EQ(BandOf(IdOf(*store.GetRoundByDp())), 0);
}

TEST_F(SolvableDataTest, DailyDealWrapsPastTheLastLine) {
    struct Case {
        int lines, day, index;
    };
    // The index is the day modulo the number of lines, counted from 0: with 366 lines day 1 takes
    // the second line and day 366 the first, while with 365 lines day 366 takes the second.
    for (const Case& c :
         {Case{366, 1, 1}, Case{366, 365, 365}, Case{366, 366, 0}, Case{365, 365, 0}, Case{365, 366, 1}}) {
        SolvableData& store = Boot(DailyFile(c.lines));
        const auto round = store.GetDailyRound(c.day);
        ASSERT_TRUE(round);
        EXPECT_EQ(round->roundId, "d" + std::to_string(c.index)) << c.lines << " lines, day " << c.day;
        EXPECT_EQ(round->roundType, RoundType::daily);
        // For index 365 that is 365 % 13 + 1 = 2, as the line starts with card 365 % 52 = 1.
        EXPECT_EQ(round->cardList[0][0].rank, c.index % 13 + 1);  // the line's own first card
    }
}

TEST_F(SolvableDataTest, MissingDailyFileGivesNoDailyDeal) {
    // The file is written but holds no line, so there is no deal to wrap round to and the result
    // is empty.
    SolvableData& store = Boot("");
    EXPECT_FALSE(store.GetDailyRound(1));
}

TEST_F(SolvableDataTest, FaultyLinesAreSkippedWhenLoading) {
    // Uneven spaces and a closing bar, but the same 28 cards as Line(0) in columns of one to
    // seven, so it has to be kept.
    const std::string spaced =
        "  0-1   |0-2  0-3 |  0-4 0-5 0-6|0-7 0-8 0-9 0-10|0-11 0-12 0-13 1-1 1-2 |"
        "1-3 1-4 1-5 1-6 1-7 1-8|1-9 1-10 1-11 1-12 1-13 2-1 2-2 |";
    // The ace gives way to a second 2, so the line still has 28 readable cards and only the
    // duplicate gives it away.
    const std::string twice = Line(0).replace(0, 3, "0-2");  // the 2 of spades again
    std::string broken = Line(0);
    broken[0] = 'x';
    // The second column has one card where two belong.
    const std::string shortColumn = "0-1 |0-2 |0-3 0-4 0-5";
    // The empty line and the "\r\n" ending are part of the test: neither may disturb the lines
    // around it.
    const std::string daily =
        Line(0) + "\n\n" + broken + "\n" + twice + "\r\n" + shortColumn + "\n" + spaced + "\n";
    nlohmann::json catalogue = Catalogue();
    // Two entries with bad deals and one without its band must drop out, leaving 4 to 7 and the
    // excluded id in band 0.
    catalogue["1"]["data"] = twice;
    catalogue["2"]["data"] = broken;
    catalogue["3"].erase("lv");
    SolvableData& store = Boot(daily, catalogue);
    // Kept lines are stored as they were written, uneven spaces included.
    EXPECT_EQ(store.dailyRoundList, (std::vector<std::string>{Line(0), spaced}));
    std::set<int> band0;
    for (const LevelItem& item : store.roundList.at(0)) band0.insert(item.id);
    EXPECT_EQ(band0, (std::set<int>{4, 5, 6, 7, SolvableData::kExcludedRoundId}));
    EXPECT_TRUE(h->LogContains("skipped"));
}

TEST(SolvableDataReadTest, ALineIsADealOnlyInTheShapeTheDealFilesHave) {
    struct Case {
        const char* what;
        std::string line;
        bool kept;
    };
    std::string tabbed = Line(0);
    // The first space after the last bar stands between the first two cards of the seventh column.
    tabbed[tabbed.find(' ', tabbed.rfind('|'))] = '\t';
    // White space at the ends of columns and one closing bar are accepted. A tab inside a column
    // is not, and neither is a second bar after the seventh column.
    const std::vector<Case> cases = {
        {"as written", Line(0), true},
        {"white space around the columns", "\t " + Line(0) + " \t|", true},
        {"a tab between two cards of a column", tabbed, false},
        {"two empty columns after the seventh", Line(0) + "| |", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused line leaves the list empty, so whether anything is in it tells if the line was
        // kept.
        EXPECT_EQ(!SolvableData::ReadDailyRounds(c.line).empty(), c.kept);
    }
}

TEST(SolvableDataFilesTest, ShippedDealsLoad) {
    // No assets folder is set here, unlike in Boot, so the harness uses its own default.
    GameHarness h;
    const SolvableData& store = *SolvableData::Instance();
    // Six bands, as in the made-up catalogue: 0, 1, 1.1, 2, 3 and 4.
    EXPECT_EQ(store.roundList.size(), 6u);
    for (const auto& [band, items] : store.roundList) EXPECT_GE(items.size(), 600u) << band;
    // With 366 lines each day of a leap year has a line of its own, day 366 taking index 0.
    EXPECT_EQ(store.dailyRoundList.size(), 366u);
    // Loading logs this word when it drops a faulty deal, as the test with faulty lines shows, so
    // here none may have been dropped.
    EXPECT_FALSE(h.LogContains("skipped"));
}

}  // namespace
