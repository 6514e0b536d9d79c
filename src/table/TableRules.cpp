/*
 * Judges plain copies of the table's cards and returns a text for each fault it finds. Of copies a
 * slot's cards into a Pile whose kind comes from the slot index; Check tests each card for a real
 * suit and rank, counts it in a table of 52, and hands a pile of real cards to BrokenRule. The
 * counts run across the piles, so a card shared by two piles, or a lost one, shows only when the
 * whole table is passed in one call.
 */
#include "table/TableRules.h"

#include <array>
#include <optional>

namespace {
constexpr int kCards = 52;

bool IsCard(const TableRules::Card& c) {
    return c.suit >= 0 && c.suit < 4 && c.rank >= 1 && c.rank <= 13;
}
// Numbers the cards 0 to 51, suit by suit: suit 2, rank 5 gives 26 + 5 - 1 = 30. It checks no
// range, so IsCard must hold first or the index leaves the count table.
size_t Id(const TableRules::Card& c) {
    return size_t(c.suit * 13 + c.rank - 1);
}
bool IsRed(const TableRules::Card& c) {
    return CardBase::IsRed(CardBase::Suit(c.suit));
}
std::string Name(const TableRules::Card& c) {
    return std::string(CardBase::SuitName(CardBase::Suit(c.suit))) + " " + std::to_string(c.rank);
}
std::string Where(const TableRules::Pile& pile) {
    return " in slot " + std::to_string(pile.anchorIndex);
}

// The first rule of its kind that the pile breaks; its cards are real ones.
std::optional<std::string> BrokenRule(const TableRules::Pile& pile) {
    const std::vector<TableRules::Card>& cards = pile.cards;
    for (size_t i = 0; i < cards.size(); ++i) {
        const TableRules::Card& c = cards[i];
        switch (pile.kind) {
            case CardSlot::Type::empty:
                return "the plain pile holds " + Name(c) + Where(pile);
            case CardSlot::Type::deck:
                if (c.flip) return "a face-up " + Name(c) + " lies in the stock";
                break;
            case CardSlot::Type::draw:
                if (!c.flip) return "a face-down " + Name(c) + " lies on the waste";
                break;
            case CardSlot::Type::site:
                // The front card sets the suit and the place sets the rank: at i = 2 only a 3
                // passes.
                if (c.suit != cards.front().suit || c.rank != int(i) + 1)
                    return Name(c) + " lies at place " + std::to_string(i + 1) + " of the foundation" +
                           Where(pile);
                break;
            case CardSlot::Type::anchor:
                // Nothing is asked of the bottom card or of one lying on a face-down card, so the
                // first face-up card may have any rank. On a face-up red 8 only a face-up black 7
                // passes.
                if (i == 0 || !cards[i - 1].flip) break;
                if (!c.flip) return "a face-down " + Name(c) + " lies above a face-up card" + Where(pile);
                if (c.rank != cards[i - 1].rank - 1 || IsRed(c) == IsRed(cards[i - 1]))
                    return "the face-up " + Name(c) + " does not follow " + Name(cards[i - 1]) + Where(pile);
                break;
        }
    }
    return std::nullopt;
}
}  // namespace

CardSlot::Type TableRules::KindOfSlot(int anchorIndex) {
    if (anchorIndex >= 0 && anchorIndex <= 3) return CardSlot::Type::site;
    if (anchorIndex == 5) return CardSlot::Type::draw;
    if (anchorIndex == 6) return CardSlot::Type::deck;
    if (anchorIndex >= 7 && anchorIndex <= 13) return CardSlot::Type::anchor;
    return CardSlot::Type::empty;
}

TableRules::Pile TableRules::Of(const CardSlot& slot) {
    Pile pile{KindOfSlot(slot.anchorIndex), slot.anchorIndex, {}};
    pile.cards.reserve(slot.cardStack.size());
    for (const CardBase* card : slot.cardStack) pile.cards.push_back(card->ToCardData());
    return pile;
}

std::vector<std::string> TableRules::Check(const std::vector<Pile>& piles, bool complete) {
    std::vector<std::string> broken;
    std::array<int, kCards> seen{};
    for (const Pile& pile : piles) {
        bool real = true;
        for (const Card& c : pile.cards) {
            if (!IsCard(c)) {
                broken.push_back("no card has suit " + std::to_string(c.suit) + " and rank " +
                                 std::to_string(c.rank) + Where(pile));
                // BrokenRule turns suits into names and colours, so a pile with an unreal card
                // skips it.
                real = false;
            } else if (++seen[Id(c)] == 2) {
                // Tested for exactly 2, so a third copy adds no second text.
                broken.push_back("card " + Name(c) + " is in two piles");
            }
        }
        if (std::optional<std::string> rule = real ? BrokenRule(pile) : std::nullopt) broken.push_back(*rule);
    }
    // Unreal cards were not counted, so the card that one displaced is reported here too.
    if (complete)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                if (seen[Id(Card{suit, rank, false})] == 0)
                    broken.push_back("card " + Name(Card{suit, rank, false}) + " is in no pile");
    return broken;
}
