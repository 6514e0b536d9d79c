#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Quorrel {

// The developer panel in its second layout: the test-units switch as a number and the consent
// test device; Clear deletes every stored key and quits. Only developer builds carry it. Its
// fields are bound to the children "Commit", "Clear", "ForTest" and "Hash".
class DevToolkit : public engine::Behaviour {
  public:
    engine::Button* btnCommit = nullptr;
    engine::Button* btnClear = nullptr;
    engine::Label* inputForTest = nullptr;
    engine::Label* inputHash = nullptr;

    void Awake() override;
    void CommitData();
    void ClearCache();
};

}  // namespace Quorrel
