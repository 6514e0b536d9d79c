#include "flow/SavedPiles.h"

#include <array>

#include <nlohmann/json.hpp>

std::optional<std::vector<SavedPiles::Card>> SavedPiles::Parse(const std::string& text) {
    const nlohmann::json pile = nlohmann::json::parse(text, nullptr, false);
    if (!pile.is_object() || !pile.contains("cards") || !pile["cards"].is_array()) return std::nullopt;
    std::vector<Card> cards;
    for (const nlohmann::json& item : pile["cards"]) {
        if (!item.is_object() || !item.contains("suit") || !item.contains("rank") || !item.contains("flip") ||
            !item["suit"].is_number_integer() || !item["rank"].is_number_integer() || !item["flip"].is_boolean())
            return std::nullopt;
        Card card{item["suit"].get<int>(), item["rank"].get<int>(), item["flip"].get<bool>()};
        if (card.suit < 0 || card.suit > 3 || card.rank < 1 || card.rank > 13) return std::nullopt;
        cards.push_back(card);
    }
    return cards;
}

bool SavedPiles::IsCompleteDeck(const std::vector<std::string>& texts, int faceDown, int faceUp) {
    std::array<bool, 52> seen{};
    size_t count = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::optional<std::vector<Card>> cards = Parse(texts[i]);
        if (!cards) return false;
        for (const Card& card : *cards) {
            bool& once = seen[size_t(card.suit * 13 + card.rank - 1)];
            if (once) return false;
            if (int(i) == faceDown && card.flip) return false;
            if (int(i) == faceUp && !card.flip) return false;
            once = true;
            ++count;
        }
    }
    return count == seen.size();
}
