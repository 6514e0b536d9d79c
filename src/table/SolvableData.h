#pragma once
#include <optional>

#include "data/Singleton.h"
#include "table/CardSolvableRound.h"

// The store of prepared deals. It holds none yet: every request answers none, and the game deals
// a random layout instead.
class SolvableData : public Singleton<SolvableData> {
  public:
    std::optional<CardSolvableRound> GetDailyRound(int dayIndex) const;
    std::optional<CardSolvableRound> GetRoundByDp();
};
