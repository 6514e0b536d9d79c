#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

// The developer panel of the ad start-up: the test-units and forced-bidding switches and the
// consent test device, stored for the next run under AdInit's keys; Clear forgets the consent answer and
// quits. Only developer builds of the scene carry it; no game screen opens it. Its fields are bound to the
// children "Commit", "Clear", "ForTest", "AdmobBidding" and "Hash".
class DevToolkit : public engine::Behaviour {
  public:
    engine::Button* btnCommit = nullptr;
    engine::Button* btnClear = nullptr;
    engine::Toggle* tgForTest = nullptr;
    engine::Toggle* tgAdmobBidding = nullptr;
    engine::Label* inputHash = nullptr;

    void Awake() override;
    void CommitData();
    void ClearCache();
};
