/*
 * Mirrors the consent record between memory and GameSaveData: a setter changes one field and saves
 * the whole record, and Init writes back even a record it has just loaded.
 */
#include "kit/DataGDPRConfirm.h"

#include "kit/GameSaveData.h"

namespace VantorSDK {

void DataGDPRConfirm::Init() {
    gdprConfirm = GameSaveData::Instance()->Load<GDPRConfirm>(GDPRConfirmName).value_or(GDPRConfirm{});
    Save();
}

void DataGDPRConfirm::Save() {
    GameSaveData::Instance()->Save(GDPRConfirmName, gdprConfirm);
}

void DataGDPRConfirm::SetGDPRFirstShow(bool first) {
    gdprConfirm.firstShow = first;
    Save();
}

void DataGDPRConfirm::SetGDPRAgreeState(bool agree) {
    gdprConfirm.agree = agree;
    Save();
}

}  // namespace VantorSDK
