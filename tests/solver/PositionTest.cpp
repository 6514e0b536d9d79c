#include <gtest/gtest.h>

#include "Endgame.h"

namespace solver {
namespace {

using testing::Endgame;

Card C(const char* name) {
    return *ParseCard(name);
}

TEST(PositionTest, StartPositionShowsOnlyTopCards) {
    const Position position = StartPosition(RandomDeal(3));
    EXPECT_TRUE(IsValid(position));
    for (int i = 0; i < columnCount; ++i)
        EXPECT_EQ(position.columns[static_cast<std::size_t>(i)].faceDown, i);
    EXPECT_EQ(position.stock.size(), 24u);
}

TEST(PositionTest, EndgameHelperAndValidity) {
    Position position = Endgame({"KH / QS"}, {"KS"});
    EXPECT_TRUE(IsValid(position));
    EXPECT_EQ(position.foundations, (std::array<int, 4>{13, 13, 12, 11}));
    position.stock.push_back(C("AC"));  // also on its foundation
    EXPECT_FALSE(IsValid(position));
    position = Endgame({"KH QS"}, {"KS"});
    position.columns[0].faceDown = 2;  // a column whose top is face down
    EXPECT_FALSE(IsValid(position));
}

TEST(PositionTest, DrawThreeTakesWhatIsLeftAndRecycleKeepsOrder) {
    Position position = Endgame({}, {"JS", "QS", "KS", "KH", "QH"});
    ASSERT_TRUE(Apply(position, {MoveKind::Draw}, DrawMode::Three));
    EXPECT_EQ(position.waste, (std::vector<Card>{C("JS"), C("QS"), C("KS")}));
    EXPECT_FALSE(Apply(position, {MoveKind::Recycle}, DrawMode::Three));  // stock not empty
    ASSERT_TRUE(Apply(position, {MoveKind::Draw}, DrawMode::Three));
    EXPECT_EQ(position.waste.back(), C("QH"));
    EXPECT_TRUE(position.stock.empty());
    EXPECT_FALSE(Apply(position, {MoveKind::Draw}, DrawMode::Three));
    ASSERT_TRUE(Apply(position, {MoveKind::Recycle}, DrawMode::Three));
    EXPECT_EQ(position.stock, (std::vector<Card>{C("JS"), C("QS"), C("KS"), C("KH"), C("QH")}));
    EXPECT_TRUE(position.waste.empty());
}

TEST(PositionTest, RecycleNeedsTwoWasteCards) {
    Position position = Endgame({}, {}, {"KS"});
    EXPECT_FALSE(Apply(position, {MoveKind::Recycle}, DrawMode::One));
}

TEST(PositionTest, ColumnMovesTurnUpTheNewTopAndCheckOnlyTheFirstCard) {
    Position position = Endgame({"KS / KH QS JH", "", "KC", "KD"}, {"QD"});
    EXPECT_FALSE(
        Apply(position, {MoveKind::ColumnToColumn, 0, 1, 1}, DrawMode::One));  // a jack into an empty column
    EXPECT_FALSE(
        Apply(position, {MoveKind::ColumnToColumn, 0, 2, 4}, DrawMode::One));  // more than the face-up cards
    ASSERT_TRUE(Apply(position, {MoveKind::ColumnToColumn, 0, 1, 3}, DrawMode::One));
    EXPECT_EQ(position.columns[1].cards, (std::vector<Card>{C("KH"), C("QS"), C("JH")}));
    EXPECT_EQ(position.columns[0].faceDown, 0);  // the king of spades turned up
    ASSERT_TRUE(Apply(position, {MoveKind::Draw}, DrawMode::One));
    EXPECT_FALSE(Apply(position, {MoveKind::WasteToColumn, 0, 1}, DrawMode::One));  // queen on a jack
    ASSERT_TRUE(
        Apply(position, {MoveKind::WasteToColumn, 0, 2}, DrawMode::One));  // red queen on the black king
    EXPECT_FALSE(
        Apply(position, {MoveKind::ColumnToColumn, 2, 3, 1}, DrawMode::One));  // red queen on the red king
}

TEST(PositionTest, CardsComeBackFromTheFoundations) {
    Position position = Endgame({"KS"}, {});
    ASSERT_TRUE(Apply(position, {MoveKind::FoundationToColumn, static_cast<std::uint8_t>(Suit::Hearts), 1},
                      DrawMode::One));
    EXPECT_EQ(position.columns[1].cards.back(), C("KH")) << "a king takes an empty column";
    ASSERT_TRUE(Apply(position, {MoveKind::FoundationToColumn, static_cast<std::uint8_t>(Suit::Clubs), 2},
                      DrawMode::One));
    ASSERT_TRUE(Apply(position, {MoveKind::FoundationToColumn, static_cast<std::uint8_t>(Suit::Hearts), 0},
                      DrawMode::One));
    EXPECT_EQ(position.columns[0].cards.back(), C("QH"));
    EXPECT_EQ(position.foundations, (std::array<int, 4>{12, 13, 11, 12}));
}

TEST(PositionTest, IllegalMovesLeavePositionUnchanged) {
    // Out: hearts queen and king, spades jack to king; the foundations hold hearts to the jack, spades to the
    // ten.
    const Position start = Endgame({"QH", "KH / JS", ""}, {"QS"}, {"KS"});
    const struct {
        Move move;
        bool legal;
    } cases[] = {
        {{MoveKind::Draw}, true},
        {{MoveKind::Recycle}, false},                   // the stock is not empty
        {{MoveKind::WasteToColumn, 0, 0}, false},       // a king on a queen
        {{MoveKind::WasteToColumn, 0, 2}, true},        // a king into the empty column
        {{MoveKind::WasteToFoundation}, false},         // spades are at the ten
        {{MoveKind::ColumnToFoundation, 1}, true},      // the jack of spades
        {{MoveKind::ColumnToFoundation, 2}, false},     // empty column
        {{MoveKind::ColumnToColumn, 1, 0, 1}, true},    // black jack on the red queen
        {{MoveKind::ColumnToColumn, 1, 1, 1}, false},   // onto itself
        {{MoveKind::ColumnToColumn, 1, 2, 1}, false},   // a jack into the empty column
        {{MoveKind::ColumnToColumn, 1, 0, 2}, false},   // only one card is face up
        {{MoveKind::ColumnToColumn, 7, 0, 1}, false},   // no such column
        {{MoveKind::FoundationToColumn, 2, 0}, false},  // jack of hearts on the queen of hearts
        {{MoveKind::FoundationToColumn, 3, 1}, false},  // ten of spades on the jack of spades
        {{MoveKind::FoundationToColumn, 0, 2}, true},   // king of clubs into the empty column
    };
    for (const auto& [move, legal] : cases) {
        Position position = start;
        EXPECT_EQ(Apply(position, move, DrawMode::One), legal) << MoveText(move);
        if (!legal) {
            EXPECT_EQ(position, start) << MoveText(move);
        }
    }
}

TEST(PositionTest, MoveTexts) {
    EXPECT_EQ(MoveText({MoveKind::Draw}), "draw");
    EXPECT_EQ(MoveText({MoveKind::Recycle}), "recycle");
    EXPECT_EQ(MoveText({MoveKind::WasteToFoundation}), "w-f");
    EXPECT_EQ(MoveText({MoveKind::WasteToColumn, 0, 2}), "w-3");
    EXPECT_EQ(MoveText({MoveKind::ColumnToFoundation, 1}), "2-f");
    EXPECT_EQ(MoveText({MoveKind::ColumnToColumn, 1, 4, 3}), "2-5x3");
    EXPECT_EQ(MoveText({MoveKind::FoundationToColumn, 2, 3}), "fH-4");
}

}  // namespace
}  // namespace solver
