#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "solver/Position.h"

namespace solver::testing {

// A position in which every card not named lies on its foundation. A column is written bottom
// to top, its face-down cards before a "/" ("KH / QS JH"); the talon lists names in order.
inline Position Endgame(const std::vector<std::string>& columns, const std::vector<std::string>& stock,
                        const std::vector<std::string>& waste = {}) {
    Position position;
    position.foundations = {rankCount, rankCount, rankCount, rankCount};
    const auto take = [&position](const std::string& name) {
        const Card card = *ParseCard(name);
        --position.foundations[static_cast<std::size_t>(SuitIndex(card))];
        return card;
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::istringstream words(columns[i]);
        Column& column = position.columns[i];
        for (std::string word; words >> word;) {
            if (word == "/") {
                column.faceDown = static_cast<int>(column.cards.size());
            } else {
                column.cards.push_back(take(word));
            }
        }
    }
    for (const auto& name : stock) position.stock.push_back(take(name));
    for (const auto& name : waste) position.waste.push_back(take(name));
    return position;
}

}  // namespace solver::testing
