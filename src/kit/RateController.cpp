/*
 * Keeps the rating record in memory from Awake on and writes it back after each change its methods
 * make, so the count of asks carries on across runs. A rated record stops IsShowRate before it
 * counts or reads the remote interval.
 */
#include "kit/RateController.h"

#include <string>

#include "engine/Debug.h"
#include "kit/AdSdk.h"
#include "kit/GameSaveData.h"

namespace VantorSDK {

void RateController::Awake() {
    saveData = GameSaveData::Instance()->Load<RateCtrlSaveDate>(kSaveKey).value_or(RateCtrlSaveDate{});
}

bool RateController::IsShowRate() {
    if (saveData.isRated) {
        engine::Debug::Log("RateController not allow to rate or already rated!");
        return false;
    }
    const int n = AdSdk::Instance()->GetRatePopTimes();
    bool show = false;
    // Below 1 the ask is not counted, and the remainder further down never divides by zero.
    if (n >= 1) {
        ++saveData.askedRateTime;
        Save();
        // With n = 3 the asks numbered 3, 6 and 9 return true.
        show = saveData.askedRateTime % n == 0;
    }
    engine::Debug::Log("RateController IsShowRate show = " + std::string(show ? "True" : "False") +
                       ", saveData.askedRateTime = " + std::to_string(saveData.askedRateTime) +
                       ", rate_pop: " + std::to_string(n));
    return show;
}

void RateController::Rate(int star) {
    if (IsRatePass(star)) ShowRate();
    engine::Debug::Log("RateController Rate star = " + std::to_string(star));
    SetIsRated(true);
}

void RateController::ShowRate() {
    AdSdk::Instance()->ShowRate();
}

void RateController::SetIsRated(bool isRated) {
    saveData.isRated = isRated;
    Save();
}

void RateController::Save() {
    GameSaveData::Instance()->Save(kSaveKey, saveData);
}

}  // namespace VantorSDK
