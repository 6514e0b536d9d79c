/*
 * Turns saved pile texts into card data and decides whether a set of them forms a legal table.
 * Parse judges one text by itself; IsCompleteDeck parses them all, checks their slots against each
 * other and leaves the card rules to TableRules. Neither touches the table, so a refusal leaves
 * nothing to undo.
 */
#include "flow/SavedPiles.h"

#include <set>

#include "engine/Debug.h"
#include "engine/Json.h"
#include "table/TableRules.h"

// Each key and type is tested before it is read, since the JSON library throws on a wrong type.
// One bad card rejects the whole pile, while an empty card list is accepted.
std::optional<CardSlot::CardSlotData> SavedPiles::Parse(const std::string& text) {
    const nlohmann::json pile = engine::ParseJson(text);
    if (!pile.is_object() || !pile.contains("anchorIndex") || !pile["anchorIndex"].is_number_integer() ||
        !pile.contains("cards") || !pile["cards"].is_array())
        return std::nullopt;
    CardSlot::CardSlotData data;
    // Range-checked at 64 bits before narrowing; 4294967296 cut to an int first could pass as slot
    // 0.
    const auto index = pile["anchorIndex"].get<std::int64_t>();
    if (index < 0 || index > 13) return std::nullopt;
    data.anchorIndex = int(index);
    for (const nlohmann::json& item : pile["cards"]) {
        if (!item.is_object() || !item.contains("suit") || !item.contains("rank") || !item.contains("flip") ||
            !item["suit"].is_number_integer() || !item["rank"].is_number_integer() ||
            !item["flip"].is_boolean())
            return std::nullopt;
        const auto suit = item["suit"].get<std::int64_t>();
        const auto rank = item["rank"].get<std::int64_t>();
        if (suit < 0 || suit > 3 || rank < 1 || rank > 13) return std::nullopt;
        data.cards.push_back(CardBase::CardData{int(suit), int(rank), item["flip"].get<bool>()});
    }
    return data;
}

bool SavedPiles::IsCompleteDeck(const std::vector<std::string>& texts, int faceDown, int faceUp) {
    auto refuse = [](const std::string& why) {
        engine::Debug::LogError("Saved piles refused: " + why);
        return false;
    };
    std::vector<TableRules::Pile> piles;
    std::set<int> slots;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::optional<CardSlot::CardSlotData> data = Parse(texts[i]);
        if (!data) return refuse("text " + std::to_string(i) + " is not a pile of real cards");
        const CardSlot::Type kind = TableRules::KindOfSlot(data->anchorIndex);
        // An index of -1 equals no i, which switches that check off.
        if ((int(i) == faceDown && kind != CardSlot::Type::deck) ||
            (int(i) == faceUp && kind != CardSlot::Type::draw))
            return refuse("text " + std::to_string(i) + " is the pile of slot " +
                          std::to_string(data->anchorIndex));
        // The insertion fails when an earlier text has already named this slot.
        if (!slots.insert(data->anchorIndex).second)
            return refuse("two texts are the pile of slot " + std::to_string(data->anchorIndex));
        piles.push_back(TableRules::Pile{kind, data->anchorIndex, std::move(data->cards)});
    }
    const std::vector<std::string> broken = TableRules::Check(piles, true);
    // Three broken rules are logged as the first one followed by "(and 2 more)".
    if (!broken.empty())
        return refuse(broken.front() +
                      (broken.size() > 1 ? " (and " + std::to_string(broken.size() - 1) + " more)" : ""));
    return true;
}
