#include "solver/SearchState.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "solver/Random.h"

namespace solver::detail {

namespace {

struct Keys {
    std::uint64_t up[columnCapacity][deckSize];  // face-up card at a depth of any column
    std::uint64_t down[deckSize];                // face-down card (it never moves)
    std::uint64_t home[deckSize];

    Keys() {
        Random random(0x4B4C4F4E44494B45ULL);
        for (auto& row : up) {
            for (auto& key : row) key = random.Next();
        }
        for (auto& key : down) key = random.Next();
        for (auto& key : home) key = random.Next();
    }
};

const Keys& keys() {
    static const Keys table;
    return table;
}

bool IsPlacing(ActionKind kind) {
    return kind == ActionKind::TalonToColumn || kind == ActionKind::ColumnToColumn ||
           kind == ActionKind::FoundationToColumn;
}

// The SplitMix64 finaliser: a column's linear key is scrambled before the columns are combined,
// so that swapping cards between columns cannot give the same key.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Bit(int index) {
    return std::uint64_t{1} << index;
}

// The cards of its suit below it in rank.
constexpr std::uint64_t LowerOfSuit(Card card) {
    return (Bit(RankOf(card) - 1) - 1) << (SuitIndex(card) * rankCount);
}

// Draw three: the waste sizes (or talon places) of each remainder after division by three, as bits.
constexpr std::uint64_t Thirds(int remainder) {
    std::uint64_t sizes = 0;
    for (int w = remainder; w < 64; w += 3) sizes |= Bit(w);
    return sizes;
}
constexpr std::array<std::uint64_t, 3> thirds = {Thirds(0), Thirds(1), Thirds(2)};

constexpr int wasteBits = StateKey::wasteBits;
constexpr int cycleWaste = 63;  // the variant of any waste size on the recycle cycle

std::uint32_t ClauseBits(const Clause& clause) {
    const auto card = [](Card c) { return c == noCard ? 0u : c + 1u; };
    return card(clause.cover) | (clause.empty ? 1u : 0u) << 6 | card(clause.next) << 7;
}

std::uint64_t Salted(std::uint64_t layout, std::uint64_t variant) {
    return (layout ^ variant << 1) | 1;
}

// Each card's neighbours by rank, as cards or sets of cards.
struct CardLinks {
    std::array<std::uint64_t, deckSize> parents;      // the cards that take it in a column; none for a king
    std::array<std::uint64_t, deckSize> children;     // the cards it takes
    std::array<std::uint64_t, deckSize> predecessor;  // the card that goes home before it; empty for an ace
    std::array<std::uint64_t, deckSize> successor;    // the card that goes home after it; empty for a king
    std::array<Card, deckSize> twin;                  // the other card of its rank and colour
    std::uint64_t kings = 0;

    CardLinks() {
        for (int index = 0; index < deckSize; ++index) {
            const Card card = static_cast<Card>(index);
            const int rank = RankOf(card);
            const Suit first = IsRed(card) ? Suit::Clubs : Suit::Diamonds;
            const Suit second = IsRed(card) ? Suit::Spades : Suit::Hearts;
            parents[card] =
                rank == rankCount ? 0 : Bit(MakeCard(first, rank + 1)) | Bit(MakeCard(second, rank + 1));
            children[card] = rank == 1 ? 0 : Bit(MakeCard(first, rank - 1)) | Bit(MakeCard(second, rank - 1));
            predecessor[card] = rank == 1 ? 0 : Bit(card - 1);
            successor[card] = rank == rankCount ? 0 : Bit(card + 1);
            twin[card] = MakeCard(static_cast<Suit>(suitCount - 1 - SuitIndex(card)), rank);
            if (rank == rankCount) kings |= Bit(card);
        }
    }
};

const CardLinks& cardLinks() {
    static const CardLinks links;
    return links;
}

}  // namespace

void SortByKeys(ActionList& list, std::array<int, maxActions>& keys) {
    for (int i = 1; i < list.size; ++i) {
        const Action action = list.items[static_cast<std::size_t>(i)];
        const int key = keys[static_cast<std::size_t>(i)];
        int j = i;
        for (; j > 0 && keys[static_cast<std::size_t>(j - 1)] < key; --j) {
            list.items[static_cast<std::size_t>(j)] = list.items[static_cast<std::size_t>(j - 1)];
            keys[static_cast<std::size_t>(j)] = keys[static_cast<std::size_t>(j - 1)];
        }
        list.items[static_cast<std::size_t>(j)] = action;
        keys[static_cast<std::size_t>(j)] = key;
    }
}

SearchState::SearchState(const Position& position, DrawMode mode)
    : draw_(static_cast<std::uint8_t>(DrawCount(mode))) {
    if (!IsValid(position)) throw std::invalid_argument("invalid position");
    const Keys& k = keys();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = position.columns[i];
        if (column.cards.size() + rankCount > columnCapacity) throw std::invalid_argument("column too tall");
        Pile& pile = columns_[i];
        pile.size = static_cast<std::uint8_t>(column.cards.size());
        pile.hidden = static_cast<std::uint8_t>(column.faceDown);
        for (std::size_t j = 0; j < column.cards.size(); ++j) {
            const Card card = column.cards[j];
            pile.cards[j] = card;
            pile.hash ^= static_cast<int>(j) < column.faceDown ? k.down[card] : k.up[j][card];
        }
    }
    for (std::size_t suit = 0; suit < found_.size(); ++suit) {
        found_[suit] = static_cast<std::uint8_t>(position.foundations[suit]);
        for (int rank = 1; rank <= position.foundations[suit]; ++rank)
            hash_ ^= k.home[MakeCard(static_cast<Suit>(suit), rank)];
        home_ = static_cast<std::uint8_t>(home_ + position.foundations[suit]);
    }
    for (const Card card : position.waste) talon_[talonSize_++] = card;
    for (const Card card : position.stock) talon_[talonSize_++] = card;
    waste_ = static_cast<std::uint8_t>(position.waste.size());
}

StateKey SearchState::Key() const {
    // Columns are keyed by their contents alone, so their order does not matter.
    std::uint64_t layout = hash_;
    for (const Pile& pile : columns_) layout ^= Mix(pile.hash);
    const std::uint32_t clause = ClauseBits(pending_);
    const int waste = WasteId(waste_);
    return {Salted(layout, static_cast<std::uint64_t>(waste) | std::uint64_t{clause} << wasteBits), layout,
            DominatingWasteSizes(), clause};
}

int SearchState::WasteId(int waste) const {
    return draw_ == 1 ? 0 : OnCycle(waste) ? cycleWaste : waste;
}

// Every waste size reaches the cycle; one off it is reached only from smaller sizes off it.
std::uint64_t SearchState::DominatingWasteSizes() const {
    const std::uint64_t own = Bit(WasteId(waste_));
    if (draw_ == 1) return own;
    if (waste_ == talonSize_ || OnCycle(waste_))
        return own | ((Bit(talonSize_) - 1) & (talonSize_ >= 2 ? ~thirds[0] : ~std::uint64_t{0}));
    return own | (thirds[waste_ % 3] & (Bit(waste_) - 1));
}

bool SearchState::AllFaceUp() const {
    return std::all_of(columns_.begin(), columns_.end(), [](const Pile& pile) { return pile.hidden == 0; });
}

int SearchState::FaceDown() const {
    int count = 0;
    for (const Pile& pile : columns_) count += pile.hidden;
    return count;
}

namespace {

// Draw three: the talon places after `place` that come to hand once the card there has left, `gone`
// holding the places of every card that has left, `place` among them. With one card gone before
// it, a card is shown by that pass when three places or a multiple lie between them, or by a later
// pass from a place that is a multiple of three; two gone before it can move it into any group.
std::uint64_t ShiftedToHand(int place, std::uint64_t gone, int talonSize) {
    const std::uint64_t later = (Bit(talonSize) - 1) & ~(Bit(place + 1) - 1);
    if ((gone & (Bit(place) - 1)) != 0) return later;
    const std::uint64_t next = gone & later;
    const std::uint64_t twoGone = next == 0 ? 0 : later & ~(Bit(std::countr_zero(next) + 1) - 1);
    return twoGone | (later & (thirds[0] | thirds[static_cast<std::size_t>(place % 3)]));
}

}  // namespace

bool SearchState::CannotWin() const {
    return Relax(noCard).home != Bit(deckSize) - 1;
}

void SearchState::FindTwinsFirst() {
    const CardLinks& links = cardLinks();
    std::uint64_t talon = 0;
    for (int i = 0; i < talonSize_; ++i) talon |= Bit(talon_[static_cast<std::size_t>(i)]);
    for (bool grown = true; grown;) {
        grown = false;
        for (const Pile& pile : columns_) {
            for (int j = 0; j < pile.size; ++j) {
                const Card card = pile.cards[static_cast<std::size_t>(j)];
                const Card twin = links.twin[card];
                if (RankOf(card) == rankCount || (talon >> twin & 1) == 0 || (twinFirst_ >> card & 1) != 0)
                    continue;
                if ((Relax(twin).off >> card & 1) == 0) {
                    twinFirst_ |= Bit(card);
                    grown = true;
                }
            }
        }
    }
}

SearchState::Relaxation SearchState::Relax(Card pinned) const {
    // Per column card: the card on it and the card under it (as sets, empty for none), and its face.
    std::array<std::uint64_t, deckSize> above;
    std::array<std::uint64_t, deckSize> below;
    std::array<std::uint64_t, deckSize> beneath;  // all cards under it
    std::uint64_t inColumn = 0;
    std::uint64_t faceUp = 0;
    std::uint64_t twinAbove = 0;  // column cards with the other card of their rank and colour higher up
    bool empty = false;           // some column is or can become empty
    const CardLinks& links = cardLinks();
    for (int i = 0; i < columnCount; ++i) {
        const Pile& pile = columns_[static_cast<std::size_t>(i)];
        empty = empty || pile.size == 0;
        std::uint64_t under = 0;
        std::uint64_t lower = 0;
        for (int j = 0; j < pile.size; ++j) {
            const Card card = pile.cards[static_cast<std::size_t>(j)];
            inColumn |= Bit(card);
            twinAbove |= lower & Bit(links.twin[card]);
            beneath[card] = lower;
            lower |= Bit(card);
            below[card] = under;
            above[card] = j + 1 < pile.size ? Bit(pile.cards[static_cast<std::size_t>(j + 1)]) : 0;
            under = Bit(card);
        }
        for (int j = pile.hidden; j < pile.size; ++j) faceUp |= Bit(pile.cards[static_cast<std::size_t>(j)]);
    }
    // Talon cards: their places, and those at hand now. Once one leaves the talon, the card before
    // it may come to the top of the waste, and in draw three the cards after it move up a place.
    std::array<std::uint8_t, deckSize> place;
    std::uint64_t talon = 0;
    std::uint64_t atHand = 0;
    std::uint64_t handPlaces = ReachableTalon();
    std::uint64_t left = 0;        // can leave the talon
    std::uint64_t leftPlaces = 0;  // their places
    for (int i = 0; i < talonSize_; ++i) {
        const Card card = talon_[static_cast<std::size_t>(i)];
        place[card] = static_cast<std::uint8_t>(i);
        talon |= Bit(card);
        if ((handPlaces >> i & 1) != 0) atHand |= Bit(card);
    }
    // Grown from nothing to a fixed point, so that cycles stay false. Each card is looked at again
    // when something it depends on grows.
    std::uint64_t off = 0;      // gets off the card under it, or out of its column
    std::uint64_t uncover = 0;  // lies in a column with nothing on it at some time
    std::uint64_t home = 0;     // can reach its foundation
    for (int suit = 0; suit < suitCount; ++suit)
        home |= (Bit(found_[static_cast<std::size_t>(suit)]) - 1) << (suit * rankCount);
    const std::uint64_t all = Bit(deckSize) - 1;
    const auto has = [](std::uint64_t set, Card card) { return (set >> card & 1) != 0; };
    // Cards that can act now: on a foundation, at hand, or face up or uncovered in a column. The
    // others are looked at once they can: a talon card when it comes to hand, a face-down card
    // when the card on it gets off.
    const std::uint64_t onFoundation = all & ~inColumn & ~talon;
    const std::uint64_t pinnedBit = pinned == noCard ? 0 : Bit(pinned);
    std::uint64_t live = (onFoundation | atHand | (inColumn & faceUp)) & ~pinnedBit;
    std::uint64_t queue = live;
    // Cards still waiting for a place: their parents' growth matters to them.
    const auto waiting = [&] { return live & ((inColumn & ~off) | ~uncover); };
    const auto uncovered = [&](Card card) {
        uncover |= Bit(card);
        live |= Bit(card);
        queue |= links.children[card] & waiting();
    };
    while (queue != 0) {
        const Card card = static_cast<Card>(std::countr_zero(queue));
        queue &= queue - 1;
        const bool ready = (links.predecessor[card] & ~home) == 0;
        // Whether it can be put on another card than `under` or, a king, into an empty column.
        const auto placed = [&](std::uint64_t under) {
            return links.parents[card] == 0 ? empty : (links.parents[card] & uncover & ~under) != 0;
        };
        bool goneHome = false;
        if (has(talon, card)) {
            if (!has(uncover, card) && placed(0)) uncovered(card);
            goneHome = !has(home, card) && ready;
            if ((goneHome || has(uncover, card)) && !has(left, card)) {
                left |= Bit(card);
                leftPlaces |= Bit(place[card]);
                std::uint64_t shown = place[card] > 0 ? Bit(place[card] - 1) : 0;
                if (draw_ != 1) shown |= ShiftedToHand(place[card], leftPlaces, talonSize_);
                for (std::uint64_t fresh = shown & ~handPlaces; fresh != 0; fresh &= fresh - 1) {
                    const std::uint64_t bit =
                        Bit(talon_[static_cast<std::size_t>(std::countr_zero(fresh))]) & ~pinnedBit;
                    live |= bit;
                    queue |= bit;
                }
                handPlaces |= shown;
            }
        } else if (has(onFoundation, card)) {
            if (!has(uncover, card) && placed(0)) uncovered(card);
        } else {
            if (!has(uncover, card) && (above[card] & ~off) == 0) uncovered(card);
            const bool free = has(uncover, card);
            // Its twin leaves its place first when it lies higher in the column, or when it is in
            // the talon and must leave it first. Unless the twin can go home before this card
            // leaves (no lower card of its suit lies under this one), it then waits on one of their
            // two parents while this card moves to the other: one it was put on, or the card it
            // lay on if that carried it away.
            const Card twin = links.twin[card];
            const bool twinOut = has(twinAbove, card) || (has(twinFirst_, card) && has(talon, twin));
            const bool twinHomeFirst = has(home, twin) && (LowerOfSuit(twin) & beneath[card]) == 0;
            const bool twinWaits = twinOut && !twinHomeFirst && links.parents[card] != 0;
            const std::uint64_t twinUnder = has(inColumn, twin) ? below[twin] : 0;
            const bool parentLeft =
                !twinWaits || std::popcount(links.parents[card] & (uncover | twinUnder) & ~below[card]) == 2;
            if (!has(off, card) && (has(faceUp, card) || free) &&
                ((free && ready) || (placed(below[card]) && parentLeft))) {
                off |= Bit(card);
                if (below[card] != 0) {
                    queue |= below[card];
                } else if (!empty) {
                    empty = true;
                    queue |= links.kings & waiting();
                }
            }
            goneHome = !has(home, card) && ready && free;
        }
        if (goneHome) {
            home |= Bit(card);
            if (home == all) return {home, off};
            queue |= (links.successor[card] & live) | (Bit(links.twin[card]) & (twinAbove | twinFirst_));
        }
    }
    return {home, off};
}

// A card may go home for good when no card that could still want to lie on it, nor any card that
// could want to lie on those, is left outside the foundations.
bool SearchState::IsSafeHome(Card card) const {
    const int rank = RankOf(card);
    if (rank <= 2) return true;
    const int suit = SuitIndex(card);
    const bool red = IsRed(card);
    const int twin = 3 - suit;  // clubs and spades, diamonds and hearts
    const int opposite1 = red ? 0 : 1;
    const int opposite2 = red ? 3 : 2;
    return found_[static_cast<std::size_t>(opposite1)] >= rank - 1 &&
           found_[static_cast<std::size_t>(opposite2)] >= rank - 1 &&
           found_[static_cast<std::size_t>(twin)] >= rank - 2;
}

bool SearchState::IsColumnTop(Card card) const {
    return std::any_of(columns_.begin(), columns_.end(),
                       [card](const Pile& pile) { return pile.size > 0 && pile.Top() == card; });
}

std::uint64_t SearchState::ReachableTalon() const {
    const int n = talonSize_;
    if (n == 0) return 0;
    const std::uint64_t talon = n == 64 ? ~std::uint64_t{0} : Bit(n) - 1;
    if (draw_ == 1) return talon;
    // The waste top, the tops the draws of this pass show, the last card, and after a recycle
    // (which needs two waste cards) the tops of a whole pass.
    std::uint64_t mask = (waste_ > 0 ? Bit(waste_ - 1) : 0) | Bit(n - 1) |
                         (thirds[(waste_ + 2) % 3] & talon & ~(Bit(waste_) - 1));
    if (n >= 2) mask |= thirds[2] & talon;
    return mask;
}

int SearchState::FirstEmptyColumn() const {
    for (int i = 0; i < columnCount; ++i) {
        if (columns_[static_cast<std::size_t>(i)].size == 0) return i;
    }
    return -1;
}

void SearchState::Generate(ActionList& list) const {
    list.size = 0;
    const auto add = [&list](ActionKind kind, int from, int to, int start, int score) {
        list.items[static_cast<std::size_t>(list.size++)] = {
            kind, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
            static_cast<std::uint8_t>(start), static_cast<std::int8_t>(score)};
    };
    const int empty = FirstEmptyColumn();
    // Per card, the columns whose top takes it (kings aside).
    std::array<std::uint8_t, deckSize> takers{};
    for (int j = 0; j < columnCount; ++j) {
        const Pile& pile = columns_[static_cast<std::size_t>(j)];
        if (pile.size == 0) continue;
        for (std::uint64_t cards = cardLinks().children[pile.Top()]; cards != 0; cards &= cards - 1) {
            takers[static_cast<std::size_t>(std::countr_zero(cards))] |= static_cast<std::uint8_t>(1u << j);
        }
    }
    // Calls put(column) for each column that takes `card`, left to right, skipping `source`; a king
    // takes the first empty column only, the others being alike.
    const auto forEachTarget = [&](Card card, int source, auto put) {
        if (RankOf(card) == rankCount) {
            if (empty >= 0) put(empty);
            return;
        }
        unsigned mask = takers[card] & ~(source >= 0 ? 1u << source : 0u);
        for (; mask != 0; mask &= mask - 1) put(std::countr_zero(mask));
    };

    // With a clause pending, only actions that can meet it: placing on the card to cover (or in an
    // empty column), or changing the foundations.
    int coverColumn = -1;
    for (int i = 0; i < columnCount && pending_.cover != noCard; ++i) {
        if (columns_[static_cast<std::size_t>(i)].size > 0 &&
            columns_[static_cast<std::size_t>(i)].Top() == pending_.cover)
            coverColumn = i;
    }
    const bool anyTarget = pending_ == Clause{};
    const auto targetAllowed = [&](int column) {
        return anyTarget || column == coverColumn ||
               (pending_.empty && columns_[static_cast<std::size_t>(column)].size == 0);
    };
    const auto addPlacing = [&](ActionKind kind, int from, int to, int start, int score) {
        if (targetAllowed(to)) add(kind, from, to, start, score);
    };

    for (std::uint64_t mask = ReachableTalon(); mask != 0; mask &= mask - 1) {
        const int index = std::countr_zero(mask);
        const Card card = talon_[static_cast<std::size_t>(index)];
        if (FitsFoundation(card)) add(ActionKind::TalonToFoundation, index, 0, 0, 80);
        forEachTarget(card, -1, [&](int j) {
            addPlacing(ActionKind::TalonToColumn, index, j, 0, RankOf(card) == rankCount ? 40 : 60);
        });
    }

    for (int i = 0; i < columnCount; ++i) {
        const Pile& pile = columns_[static_cast<std::size_t>(i)];
        if (pile.size == 0) continue;
        const int hidden = pile.hidden;
        if (FitsFoundation(pile.Top())) {
            const int score =
                pile.size - 1 == hidden && hidden > 0 ? 100 + hidden : (pile.size == 1 ? 70 : 45);
            add(ActionKind::ColumnToFoundation, i, 0, 0, score);
        }
        for (int start = hidden; start < pile.size; ++start) {
            if (start == 0 && RankOf(pile.cards[0]) == rankCount) continue;  // a king already at the bottom
            const int score = start > hidden ? 20 : (hidden > 0 ? 90 + hidden : 50);
            forEachTarget(pile.cards[static_cast<std::size_t>(start)], i,
                          [&](int j) { addPlacing(ActionKind::ColumnToColumn, i, j, start, score); });
        }
    }

    for (int suit = 0; suit < suitCount; ++suit) {
        const int height = found_[static_cast<std::size_t>(suit)];
        if (height == 0) continue;
        const Card card = MakeCard(static_cast<Suit>(suit), height);
        if (IsSafeHome(card)) continue;  // it would only be played home again
        forEachTarget(card, -1, [&](int j) { add(ActionKind::FoundationToColumn, suit, j, 0, 10); });
    }
    std::array<int, maxActions> scores;
    for (int i = 0; i < list.size; ++i)
        scores[static_cast<std::size_t>(i)] = list.items[static_cast<std::size_t>(i)].score;
    SortByKeys(list, scores);
}

bool SearchState::Play(Action action, std::vector<Move>* record) {
    const bool filledEmpty = IsPlacing(action.kind) && columns_[action.to].size == 0;
    const Card moved = MovedCard(action);
    const Clause left = Apply(action, record);
    AutoPlay(record);
    if (pending_ != Clause{} && !Met(action, moved, filledEmpty)) return false;
    pending_ = left;
    // A clause already met by the automatic moves leaves nothing to demand.
    const bool coverGone = pending_.cover != noCard && !IsColumnTop(pending_.cover);
    const bool nextHome = pending_.next != noCard && IsHome(pending_.next);
    if (coverGone || nextHome) pending_ = {};
    return true;
}

Card SearchState::MovedCard(const Action& action) const {
    switch (action.kind) {
        case ActionKind::TalonToFoundation:
        case ActionKind::TalonToColumn:
            return talon_[action.from];
        case ActionKind::ColumnToFoundation:
            return columns_[action.from].Top();
        case ActionKind::ColumnToColumn:
            return columns_[action.from].cards[action.start];
        case ActionKind::FoundationToColumn:
            return MakeCard(static_cast<Suit>(action.from), found_[action.from]);
    }
    return noCard;
}

bool SearchState::Met(const Action& action, Card moved, bool filledEmpty) const {
    if (pending_.empty && filledEmpty) return true;
    if (pending_.next != noCard && IsHome(pending_.next)) return true;
    const bool toHome =
        action.kind == ActionKind::TalonToFoundation || action.kind == ActionKind::ColumnToFoundation;
    const bool fromHome = action.kind == ActionKind::FoundationToColumn;
    const Card cover = pending_.cover;
    if (cover == noCard) return false;
    if (!IsColumnTop(cover)) return true;
    // Actions a use of the card needs first: its predecessor home, or bringing down from a
    // foundation its predecessor or a card that uncovers one which fits on it.
    const bool predecessor = SuitOf(moved) == SuitOf(cover) && RankOf(moved) + 1 == RankOf(cover);
    const bool uncoversFit = RankOf(moved) == RankOf(cover) && IsRed(moved) != IsRed(cover);
    return (toHome && predecessor) || (fromHome && (predecessor || uncoversFit));
}

void SearchState::TurnTo(int index, std::vector<Move>* record) const {
    if (record == nullptr || waste_ == index + 1) return;
    const int n = talonSize_;
    const auto next = [&](int w) { return std::min(w + draw_, n); };
    bool forward = false;
    for (int w = waste_; w < n && !forward;) {
        w = next(w);
        forward = w == index + 1;
    }
    int w = waste_;
    if (!forward) {
        for (; w < n; w = next(w)) record->push_back({MoveKind::Draw});
        record->push_back({MoveKind::Recycle});
        w = 0;
    }
    for (; w != index + 1; w = next(w)) record->push_back({MoveKind::Draw});
}

Card SearchState::TakeTalon(int index, std::vector<Move>* record) {
    TurnTo(index, record);
    const Card card = talon_[static_cast<std::size_t>(index)];
    std::copy(talon_.begin() + index + 1, talon_.begin() + talonSize_, talon_.begin() + index);
    --talonSize_;
    waste_ = static_cast<std::uint8_t>(index);
    return card;
}

void SearchState::Push(int column, Card card) {
    Pile& pile = columns_[static_cast<std::size_t>(column)];
    pile.hash ^= keys().up[pile.size][card];
    pile.cards[pile.size++] = card;
}

Card SearchState::Pop(int column) {
    Pile& pile = columns_[static_cast<std::size_t>(column)];
    const Card card = pile.cards[--pile.size];
    pile.hash ^= keys().up[pile.size][card];
    Reveal(column);
    return card;
}

void SearchState::Reveal(int column) {
    Pile& pile = columns_[static_cast<std::size_t>(column)];
    if (pile.size == 0 || pile.hidden < pile.size) return;
    --pile.hidden;
    const Card card = pile.cards[pile.hidden];
    pile.hash ^= keys().down[card] ^ keys().up[pile.hidden][card];
}

void SearchState::Home(Card card) {
    ++found_[static_cast<std::size_t>(SuitIndex(card))];
    ++home_;
    hash_ ^= keys().home[card];
}

Clause SearchState::Apply(Action action, std::vector<Move>* record) {
    const auto note = [record](Move move) {
        if (record != nullptr) record->push_back(move);
    };
    // In draw three taking a talon card also changes which cards the draws reach: no clause.
    const bool drawOne = draw_ == 1;
    Clause left;
    switch (action.kind) {
        case ActionKind::TalonToFoundation: {
            const Card card = TakeTalon(action.from, record);
            Home(card);
            note({MoveKind::WasteToFoundation});
            break;
        }
        case ActionKind::TalonToColumn: {
            const Card card = TakeTalon(action.from, record);
            Push(action.to, card);
            if (drawOne) left.cover = card;
            note({MoveKind::WasteToColumn, 0, action.to});
            break;
        }
        case ActionKind::ColumnToFoundation: {
            const Pile& pile = columns_[action.from];
            if (deferHome_ && pile.size - 1 > pile.hidden) {
                left.cover = pile.cards[pile.size - 2u];
            } else if (deferHome_ && pile.size == 1) {
                left.empty = true;
            }
            const Card card = Pop(action.from);
            Home(card);
            if (left != Clause{} && RankOf(card) < rankCount) left.next = static_cast<Card>(card + 1);
            note({MoveKind::ColumnToFoundation, action.from});
            break;
        }
        case ActionKind::ColumnToColumn: {
            Pile& source = columns_[action.from];
            Pile& target = columns_[action.to];
            const int count = source.size - action.start;
            const auto& k = keys();
            for (int i = action.start; i < source.size; ++i) {
                const Card card = source.cards[static_cast<std::size_t>(i)];
                source.hash ^= k.up[i][card];
                target.hash ^= k.up[target.size][card];
                target.cards[target.size++] = card;
            }
            source.size = action.start;
            if (action.start > source.hidden) {
                left.cover = source.Top();
            } else if (action.start == 0) {
                left.empty = true;
            }
            Reveal(action.from);
            note({MoveKind::ColumnToColumn, action.from, action.to, static_cast<std::uint8_t>(count)});
            break;
        }
        case ActionKind::FoundationToColumn: {
            const Card card = MakeCard(static_cast<Suit>(action.from), found_[action.from]);
            --found_[action.from];
            --home_;
            hash_ ^= keys().home[card];
            Push(action.to, card);
            left.cover = card;
            note({MoveKind::FoundationToColumn, action.from, action.to});
            break;
        }
    }
    return left;
}

void SearchState::AutoPlay(std::vector<Move>* record) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < columnCount; ++i) {
            const Pile& pile = columns_[static_cast<std::size_t>(i)];
            if (pile.size > 0 && FitsFoundation(pile.Top()) && IsSafeHome(pile.Top())) {
                Apply({ActionKind::ColumnToFoundation, static_cast<std::uint8_t>(i), 0, 0, 0}, record);
                moved = true;
            }
        }
        // In draw three only the waste top may go: taking a deeper card would shift the draw groups.
        const int first = draw_ == 1 ? 0 : waste_ - 1;
        const int last = draw_ == 1 ? talonSize_ : waste_;
        for (int index = std::max(first, 0); index < last; ++index) {
            const Card card = talon_[static_cast<std::size_t>(index)];
            if (FitsFoundation(card) && IsSafeHome(card)) {
                Apply({ActionKind::TalonToFoundation, static_cast<std::uint8_t>(index), 0, 0, 0}, record);
                moved = true;
                break;
            }
        }
    }
}

bool SearchState::Finish(std::vector<Move>* record) {
    while (!Won()) {
        bool moved = false;
        for (int i = 0; i < columnCount; ++i) {
            const Pile& pile = columns_[static_cast<std::size_t>(i)];
            if (pile.size > 0 && FitsFoundation(pile.Top())) {
                Apply({ActionKind::ColumnToFoundation, static_cast<std::uint8_t>(i), 0, 0, 0}, record);
                moved = true;
            }
        }
        for (std::uint64_t mask = ReachableTalon(); mask != 0 && !moved; mask &= mask - 1) {
            const int index = std::countr_zero(mask);
            if (FitsFoundation(talon_[static_cast<std::size_t>(index)])) {
                Apply({ActionKind::TalonToFoundation, static_cast<std::uint8_t>(index), 0, 0, 0}, record);
                moved = true;
            }
        }
        if (!moved) return false;
    }
    return true;
}

}  // namespace solver::detail
