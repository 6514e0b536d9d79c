/*
 * Builds promotion icon names from a random number; waking only clears a flag and logs.
 */
#include "kit/DevAdController.h"

#include <cstdio>

#include "engine/Debug.h"
#include "services/Utils.h"

void DevAdController::Awake() {
    showIcon = false;
    UpdateData();
}

void DevAdController::UpdateData() {
    engine::Debug::Log("DevAdController UpdateData");
}

std::string DevAdController::GetIconName() const {
    char name[32];
    // %02d pads to two digits: a draw of 4 gives "Tip-Button-05".
    std::snprintf(name, sizeof name, "Tip-Button-%02d", 1 + VantorGame::Utils::GetRandomInt(iconCount));
    return name;
}
