#include "table/SolvableData.h"

std::optional<CardSolvableRound> SolvableData::GetDailyRound(int) const {
    return std::nullopt;
}

std::optional<CardSolvableRound> SolvableData::GetRoundByDp() {
    return std::nullopt;
}
