#pragma once
#include "engine/Records.h"
#include "kit/Singleton.h"

namespace VantorSDK {

// How often the rating prompt was considered and whether the player has rated.
struct RateCtrlSaveDate {
    int askedRateTime = 0;
    bool isRated = false;

    RECORD_MEMBERS(RateCtrlSaveDate, askedRateTime, isRated)
};

// The persisted rating record that decides when the rating prompt is due.
class RateController : public Singleton<RateController> {
  public:
    static constexpr const char* kSaveKey = "RateCtrlSaveDate";

    RateCtrlSaveDate saveData;

    void Awake() override;

    bool rated() const { return saveData.isRated; }
    // Counts the ask; true on every n-th ask, n being the remote "rate_pop" (never when below 1).
    bool IsShowRate();
    // More than three stars also open the store page; the player counts as rated either way.
    void Rate(int star);
    static bool IsRatePass(int star) { return star > 3; }
    void ShowRate();
    void SetIsRated(bool isRated);
    void Save();
};

}  // namespace VantorSDK
