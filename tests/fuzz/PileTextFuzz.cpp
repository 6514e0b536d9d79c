// Stored pile texts, one per line in the order a saved game fills the piles (stock, waste, the
// four foundations, the seven columns), then its undo list, put on a real table. Thirteen texts
// that the save check accepts are read by every pile, as resuming a game reads them, and the undo
// list that fits them is undone move by move, a frame apart; otherwise the first text goes onto one
// pile, which reads it whole or leaves it empty.
#include <array>
#include <set>

#include "FuzzInput.h"
#include "GameHarness.h"
#include "flow/SavedPiles.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/TableComponents.h"

namespace {

constexpr std::array<int, 13> kFillOrder{6, 5, 0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13};

// The fourteen piles of the move rules and the 52 cards, in one headless engine for the whole run.
class Table {
  public:
    Table() {
        RegisterTableComponents();
        MoveRule::Instance()->Init();
        engine::GameObject* container = engine::GameObject::Create("Cards");
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                CardBase* card = CardBase::Create(container);
                card->SetCard(CardBase::Suit(suit), rank, false);
                deck_.push_back(card);
            }
        harness_.Step();
    }

    CardSlot& pile(int slot) { return *MoveRule::Instance()->allCardSlot[size_t(slot)]; }
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const CardSlot* pile : MoveRule::Instance()->allCardSlot) counts.push_back(pile->Count());
        return counts;
    }
    // Each of the 52 cards lies in exactly one pile, the one it names as its own.
    bool EveryCardInItsPile() const {
        std::set<const CardBase*> placed;
        for (const CardSlot* pile : MoveRule::Instance()->allCardSlot)
            for (const CardBase* card : pile->cardStack)
                if (card->GetSourceSlot() != pile || !placed.insert(card).second) return false;
        return placed.size() == deck_.size();
    }
    const std::vector<CardBase*>& deck() const { return deck_; }
    void Step() { harness_.Step(); }

    // Every pile empty, every card face down in none, no moves.
    void Clear() {
        MoveHistory::Instance()->Clear();
        for (CardSlot* pile : MoveRule::Instance()->allCardSlot) pile->Clear();
        for (CardBase* card : deck_) {
            card->Flip(false, false);
            card->SetSlot(nullptr);
            card->clickable = false;
            card->SetIdle();
        }
    }

  private:
    testing_support::GameHarness harness_;
    std::vector<CardBase*> deck_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static Table table;
    std::vector<std::string> texts = fuzz::Split(fuzz::Text(data, size), '\n');
    const std::string moveList = texts.size() > kFillOrder.size() ? texts[kFillOrder.size()] : "";
    if (texts.size() > kFillOrder.size()) texts.resize(kFillOrder.size());
    for (const std::string& text : texts) SavedPiles::Parse(text);
    const bool saved = texts.size() == kFillOrder.size() && SavedPiles::IsCompleteDeck(texts, 0, 1);
    table.Clear();
    if (!saved) {
        CardSlot& pile = table.pile(kFillOrder[(texts.size() - 1) % kFillOrder.size()]);
        if (!pile.FromJsonString(texts[0], table.deck()))
            fuzz::Expect(pile.Count() == 0, "a pile to stay empty when it refuses a text");
        table.Step();
        return 0;
    }
    for (size_t i = 0; i < texts.size(); ++i)
        fuzz::Expect(table.pile(kFillOrder[i]).FromJsonString(texts[i], table.deck()),
                     "every pile to read a saved game that the save check accepts");
    fuzz::Expect(table.EveryCardInItsPile(), "every card in one pile of a resumed game");
    table.Step();
    MoveHistory& history = *MoveHistory::Instance();
    if (!history.FromJsonString(moveList, table.Counts())) return 0;
    while (std::optional<Move> move = history.Pop()) {
        table.pile(move->to).ReverseMove(*move);
        table.Step();
    }
    fuzz::Expect(table.EveryCardInItsPile(), "every card in one pile after the undos");
    return 0;
}
