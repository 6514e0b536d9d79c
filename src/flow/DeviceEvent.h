#pragma once
#include <functional>

#include "engine/Behaviour.h"

// Watches the device's orientation (on a desktop, the window's shape) and reports each change to
// a callback, polling every CheckDelay seconds. Unknown, face-up and face-down readings are not
// reported.
class DeviceEvent : public engine::Behaviour {
  public:
    static constexpr float CheckDelay = 0.15f;

    int orientation = 0;
    bool isAlive = true;
    bool lockChange = false;
    std::function<void(int)> OnOrientationChange;

    void Init(std::function<void(int)> callback, bool locked);
    void SetCallback(std::function<void(int)> callback) { OnOrientationChange = std::move(callback); }
    void SetLocked(bool locked) { lockChange = locked; }
    void OnDestroy() override { isAlive = false; }

  private:
    engine::Routine Watch();
    engine::RoutineId watch_ = 0;
};
