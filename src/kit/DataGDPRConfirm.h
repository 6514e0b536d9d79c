#pragma once
#include "engine/Records.h"
#include "kit/Singleton.h"

namespace VantorSDK {

// The stored answer to the personalised-ads question.
struct GDPRConfirm {
    bool firstShow = true;  // the consent dialog has not been shown yet
    bool agree = true;      // personalised ads allowed

    RECORD_MEMBERS(GDPRConfirm, firstShow, agree)
};

// The consent record, loaded when made and written at once when absent; every setter saves.
class DataGDPRConfirm : public Singleton<DataGDPRConfirm> {
  public:
    static constexpr const char* GDPRConfirmName = "GDPRConfirm";

    GDPRConfirm gdprConfirm;

    void Awake() override { Init(); }
    void Init();
    void Save();
    bool GetGDPRFirstShow() const { return gdprConfirm.firstShow; }
    void SetGDPRFirstShow(bool first);
    bool GetGDPRAgreeState() const { return gdprConfirm.agree; }
    void SetGDPRAgreeState(bool agree);
};

}  // namespace VantorSDK
