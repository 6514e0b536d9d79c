#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "data/GameSetting.h"
#include "data/Stats.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/TableComponents.h"

namespace table_test {

using engine::Vector2;
using engine::Vector3;
using Suit = CardBase::Suit;

// A headless table without a game controller: the fourteen piles from the move rules placed in a
// portrait layout, and the 52 cards under one container, all face down in no pile.
class TableFixture : public ::testing::Test {
  protected:
    static constexpr float kTopRow = 480;
    static constexpr float kColumnRow = 310;

    TableFixture() {
        RegisterTableComponents();
        engine::EventSystem::current();
        engine::GameObject* anchors = engine::GameObject::Create("Anchors");
        MoveRule::Instance()->Init();
        for (int i = 0; i < 14; ++i) {
            engine::GameObject* anchor = engine::GameObject::Create("Slot" + std::to_string(i), anchors);
            anchor->transform().SetLocalPosition(SlotPlace(i));
            pile(i).SetParent(anchor);
        }
        engine::GameObject* container = engine::GameObject::Create("Cards");
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                CardBase* card = CardBase::Create(container);
                card->SetCard(Suit(suit), rank, false);
                deck.push_back(card);
            }
        h.Step();
    }

    static Vector3 SlotPlace(int i) {
        if (i < 4) return {-300.0f + 100 * float(i), kTopRow, 0};
        if (i == 4) return {0, 900, 0};  // never holds cards
        if (i < 7) return {float(i - 3) * 100, kTopRow, 0};
        return {-300.0f + 100 * float(i - 7), kColumnRow, 0};
    }

    CardSlot& pile(int i) { return *MoveRule::Instance()->allCardSlot[size_t(i)]; }
    CardDraw& waste() { return *MoveRule::Instance()->GetCardDraw(); }
    CardDeck& stock() { return *MoveRule::Instance()->GetCardDeck(); }
    Stats& stats() { return *Stats::Instance(); }
    MoveHistory& history() { return *MoveHistory::Instance(); }

    // "7H" is the seven of hearts face up, "7h" face down; ranks A 2-10 J Q K, suits D H S C.
    CardBase* Card(const std::string& code) {
        static const std::string ranks = "A23456789TJQK";
        const std::string rank = code.substr(0, code.size() - 1);
        const int r = rank == "10" ? 10 : int(ranks.find(char(std::toupper(rank[0])))) + 1;
        const char s = char(std::toupper(code.back()));
        const int suit = s == 'D' ? 0 : s == 'H' ? 1 : s == 'S' ? 2 : 3;
        return deck[size_t(suit * 13 + r - 1)];
    }
    static bool FaceUp(const std::string& code) {
        return std::isupper(static_cast<unsigned char>(code.back())) != 0;
    }

    // Every pile empty and every card face down off the table, in no pile; no moves, no points.
    void ClearTable() {
        for (int i = 0; i < 14; ++i) pile(i).Clear();
        for (CardBase* card : deck) {
            card->SetPosition({0, -2000, 0});
            card->Flip(false, false);
            card->SetSlot(nullptr);
            card->clickable = false;
            card->SetIdle();
        }
        history().Clear();
        stats().Reset();
    }

    // Puts the listed cards on the pile, bottom first, and lets it lay itself out.
    void Put(int slot, const std::string& codes) {
        std::istringstream in(codes);
        std::vector<CardBase*> cards;
        for (std::string code; in >> code;) {
            Card(code)->Flip(FaceUp(code), false);
            cards.push_back(Card(code));
        }
        pile(slot).AddCards(cards);
        pile(slot).SetRefresh();
        h.Step();
    }

    // The cards of a pile as codes, bottom first.
    std::string Codes(int slot) {
        static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        static const char suits[] = {'D', 'H', 'S', 'C'};
        std::string out;
        for (const CardBase* card : pile(slot).cardStack) {
            std::string code = std::string(ranks[card->rank]) + suits[int(card->suit)];
            if (!card->flip)
                for (char& c : code) c = char(std::tolower(c));
            out += (out.empty() ? "" : " ") + code;
        }
        return out;
    }

    // A point on the visible top strip of a card.
    static Vector2 Grip(const CardBase* card) { return card->GetPosition().xy() + Vector2{0, 55}; }

    void Settle() { h.RunSeconds(0.6); }
    void TapCard(const std::string& code) {
        h.Tap(Grip(Card(code)));
        Settle();
    }
    void DragCard(const std::string& code, Vector2 to) {
        h.Drag(Grip(Card(code)), to + Vector2{0, 55});
        Settle();
    }
    void TapStock() {
        h.Tap(SlotPlace(6).xy());
        Settle();
    }
    // Undo as the game controller does it.
    void Undo() {
        std::optional<Move> move = history().Pop();
        if (!move) return;
        pile(move->to).ReverseMove(*move);
        if (move->score > 0) stats().MinusScore(move->score);
        Settle();
    }

    int Played(const std::string& sound) {
        const auto& played = h.platform().headlessAudio().played();
        return int(std::count_if(played.begin(), played.end(), [&](const auto& p) {
            return p.path.find("/" + sound + ".wav") != std::string::npos;
        }));
    }

    testing_support::GameHarness h;
    std::vector<CardBase*> deck;
};

}  // namespace table_test
