// Stored pile texts, one per line in the order a saved game fills the piles (stock, waste, the
// four foundations, the seven columns), put on a real table. Thirteen texts that the save check
// accepts are read by every pile, as resuming a game reads them; otherwise the first text goes onto
// one pile, which reads it whole or leaves it empty.
#include <array>

#include "FuzzInput.h"
#include "GameHarness.h"
#include "flow/SavedPiles.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"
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
    const std::vector<CardBase*>& deck() const { return deck_; }
    void Step() { harness_.Step(); }

    // Every pile empty, every card face down in none.
    void Clear() {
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
    const std::vector<std::string> texts = fuzz::Split(fuzz::Text(data, size), '\n');
    for (const std::string& text : texts) SavedPiles::Parse(text);
    const bool saved = texts.size() == kFillOrder.size() && SavedPiles::IsCompleteDeck(texts, 0, 1);
    table.Clear();
    if (saved) {
        for (size_t i = 0; i < texts.size(); ++i)
            fuzz::Expect(table.pile(kFillOrder[i]).FromJsonString(texts[i], table.deck()),
                         "every pile to read a saved game that the save check accepts");
    } else {
        CardSlot& pile = table.pile(kFillOrder[(texts.size() - 1) % kFillOrder.size()]);
        if (!pile.FromJsonString(texts[0], table.deck()))
            fuzz::Expect(pile.Count() == 0, "a pile to stay empty when it refuses a text");
    }
    table.Step();
    return 0;
}
