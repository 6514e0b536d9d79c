/*
 * Turns the animation speed setting into a factor for glide times: 0.5 halves them and 0 removes
 * the glide.
 */
#include "table/CardMotionPace.h"

#include "data/GameSetting.h"

namespace CardMotionPace {

float Scale() {
    switch (GameSetting::Instance()->animationSpeed) {
        case GameSetting::fast:
            return 0.5f;
        case GameSetting::instant:
            return 0;
        default:
            return 1;
    }
}

bool Instant() {
    return Scale() == 0;
}

}  // namespace CardMotionPace
