/*
 * Polls the orientation in a coroutine that runs until destruction and calls back on changes.
 */
#include "flow/DeviceEvent.h"

#include "flow/Orientation.h"

void DeviceEvent::Init(std::function<void(int)> callback, bool locked) {
    OnOrientationChange = std::move(callback);
    lockChange = locked;
    orientation = Orientation::CurrentDeviceOrientation();
    // A repeated Init must not leave two loops polling.
    if (watch_) StopCoroutine(watch_);
    watch_ = StartCoroutine(Watch());
}

engine::Routine DeviceEvent::Watch() {
    while (isAlive) {
        if (!lockChange) {
            int now = Orientation::CurrentDeviceOrientation();
            // Skipped readings are not stored, so 1, 5, 1 reports nothing.
            if (now != 0 && now != 5 && now != 6 && now != orientation) {
                orientation = now;
                if (OnOrientationChange) OnOrientationChange(now);
            }
        }
        co_await engine::Wait::Seconds(CheckDelay);
    }
}
