#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "solver/Position.h"

// The solver's compact position and its moves; not part of the library's interface.
namespace solver::detail {

inline constexpr int columnCapacity = 32;
inline constexpr int maxActions = 160;  // each card has at most three destinations

enum class ActionKind : std::uint8_t {
    TalonToFoundation,
    TalonToColumn,
    ColumnToFoundation,
    ColumnToColumn,
    FoundationToColumn
};

// One step of the search: a card or run put somewhere. A talon card is first brought to the top
// of the waste by whatever draws and recycles that takes.
struct Action {
    ActionKind kind;
    std::uint8_t from;   // talon index, column or suit
    std::uint8_t to;     // column
    std::uint8_t start;  // index in its column of the first card of a moved run
    std::int8_t score;   // search order, higher first
};

// Left uninitialised beyond `size`: search frames hold one each.
struct ActionList {
    std::array<Action, maxActions> items;
    int size;
};

// Sorts the actions by `keys` (one per action, moved along with it), higher first, equal keys in
// their generated order; lists are short.
void SortByKeys(ActionList& list, std::array<int, maxActions>& keys);

// Some moves pay only through the action that builds on them: a talon card put on a column in
// draw one (it could have waited in the talon), a card brought down from a foundation, a run
// moved off a face-up card, a column emptied, and, once asked for, a card sent home from a column
// that is not safe there without turning a card face up (its successor going home uses it too).
// Putting one off never keeps a card from going home, so any winning game can be reordered to
// make it come right before an action that uses it (or that its use needs first). The search
// demands that order through a clause.
struct Clause {
    Card cover = noCard;  // met by covering this column top or sending it home
    bool empty = false;   // met by putting a king into an empty column
    Card next = noCard;   // met by sending this card home
    bool operator==(const Clause&) const = default;
};

// A position's key, and the test for keys of states known to do at least what it can: the same
// without its clause, and in draw three those that reach it by draws alone.
struct StateKey {
    // A key's variant, exact: the waste size (draw three; any size on the recycle cycle as one), then
    // the clause. It changes only the low bits of the layout's key.
    static constexpr int wasteBits = 6;
    static constexpr int variantBits = wasteBits + 13;

    std::uint64_t key;
    std::uint64_t layout;      // the cards' places: the key's bits above the variant
    std::uint64_t wasteSizes;  // variant waste sizes that dominate, as bits
    std::uint32_t clause;      // variant clause bits

    bool Dominated(std::uint64_t other) const {
        const std::uint64_t variant = (other ^ layout) >> 1;
        if (variant >> variantBits != 0) return false;  // another layout
        const auto otherClause = static_cast<std::uint32_t>(variant >> wasteBits);
        const std::uint64_t waste = variant & ((std::uint64_t{1} << wasteBits) - 1);
        return (otherClause == 0 || otherClause == clause) && (wasteSizes >> waste & 1) != 0;
    }
};

// Stock and waste are kept as one talon in drawing order: the waste is its first `waste_` cards.
// Taking a card never changes the order of the others, so the talon is fully known at all times.
class SearchState {
  public:
    // Throws std::invalid_argument when the position is not valid or too tall for the search.
    SearchState(const Position& position, DrawMode mode);

    // Position key. Column order does not matter, and in draw one neither does the waste size
    // (every talon card is reachable); in draw three neither does a waste size on the recycle cycle.
    // Keys of one card layout differ only in their low bits, so they share a place in the visited set.
    StateKey Key() const;

    bool Won() const { return home_ == deckSize; }
    bool AllFaceUp() const;
    int FaceDown() const;
    bool DrawsThree() const { return draw_ == 3; }
    // True when some card can never reach its foundation even if every move that might ever help
    // were made, in any order, with room to spare. A card is uncovered once the card on it gets
    // off it; a card gets off the card under it when it is face up or uncovered and then goes home
    // or onto another card that is uncovered at some time (a king: into a column that empties).
    // A talon card is at hand now, or once a card before it or the one after it has left the
    // talon. Cards that wait on each other in a cycle never move, and twins, which take the same
    // two parents, cannot wait on the same one at once.
    bool CannotWin() const;

    // Finds the column cards whose twin lies in the talon and must leave it before they can leave
    // their place, by the loss proof with that twin kept in the talon. The states that follow keep
    // them, and the proof uses them while the twin is still in the talon.
    void FindTwinsFirst();

    // From now on a card sent home from a column leaves a clause too, unless it turns a card face
    // up: a smaller search space, in which the generated order finds some wins later.
    void DeferColumnHome() { deferHome_ = true; }

    void Generate(ActionList& list) const;
    // Plays an action generated for this state and the automatic moves after it, appending the
    // game moves to `record`. False when the result breaks the search order (drop it).
    bool Play(Action action, std::vector<Move>* record);
    // Moves cards to the foundations while it cannot cost the game anything.
    void AutoPlay(std::vector<Move>* record);
    // Plays every card home greedily; false (state then undefined) if it gets stuck.
    bool Finish(std::vector<Move>* record);

  private:
    struct Pile {
        std::array<Card, columnCapacity> cards;
        std::uint8_t size = 0;
        std::uint8_t hidden = 0;
        std::uint64_t hash = 0;  // Zobrist key of the cards by depth and face
        Card Top() const { return cards[size - 1u]; }
    };

    bool FitsFoundation(Card card) const {
        return found_[static_cast<std::size_t>(SuitIndex(card))] == RankOf(card) - 1;
    }
    bool IsHome(Card card) const { return found_[static_cast<std::size_t>(SuitIndex(card))] >= RankOf(card); }
    // What the loss proof grows: the cards that can reach their foundation, and those that can get
    // off the card under them. `pinned` (a talon card, or none) is kept in the talon.
    struct Relaxation {
        std::uint64_t home;
        std::uint64_t off;
    };
    Relaxation Relax(Card pinned) const;
    bool IsSafeHome(Card card) const;
    bool IsColumnTop(Card card) const;
    bool Met(const Action& action, Card moved, bool filledEmpty) const;
    Card MovedCard(const Action& action) const;
    std::uint64_t ReachableTalon() const;
    // In draw three the waste sizes a recycle leads through (every draw-th and the full talon)
    // reach each other by draws and recycles, and so reach the same talon cards.
    bool OnCycle(int waste) const { return talonSize_ >= 2 && (waste % draw_ == 0 || waste == talonSize_); }
    int WasteId(int waste) const;
    std::uint64_t DominatingWasteSizes() const;
    int FirstEmptyColumn() const;

    // Plays the action alone; answers the clause it leaves, if any.
    Clause Apply(Action action, std::vector<Move>* record);
    void TurnTo(int index, std::vector<Move>* record) const;
    Card TakeTalon(int index, std::vector<Move>* record);
    void Push(int column, Card card);
    Card Pop(int column);
    void Reveal(int column);
    void Home(Card card);

    std::array<Pile, columnCount> columns_;
    std::array<std::uint8_t, suitCount> found_{};
    std::array<Card, deckSize> talon_{};
    std::uint8_t talonSize_ = 0;
    std::uint8_t waste_ = 0;
    std::uint8_t home_ = 0;
    std::uint8_t draw_ = 1;
    bool deferHome_ = false;
    Clause pending_;
    std::uint64_t twinFirst_ = 0;  // see FindTwinsFirst
    std::uint64_t hash_ = 0;       // Zobrist key of the foundations
};

}  // namespace solver::detail
