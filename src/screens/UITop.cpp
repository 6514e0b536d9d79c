/*
 * Copies the shared Stats into whichever of the three labels the template has.
 */
#include "screens/UITop.h"

#include <string>

#include "data/Stats.h"
#include "engine/Template.h"
#include "engine/ui/Label.h"

void UITop::Awake() {
    uiScore = engine::Bind<engine::Label>(gameObject(), "Score", "UITop");
    uiTime = engine::Bind<engine::Label>(gameObject(), "Time", "UITop");
    uiMoves = engine::Bind<engine::Label>(gameObject(), "Moves", "UITop");
}

// Polls instead of listening for changes, so code that alters Stats has nobody to notify.
void UITop::LateUpdate() {
    Stats& stats = *Stats::Instance();
    if (uiScore) uiScore->SetText(std::to_string(stats.score));
    if (uiMoves) uiMoves->SetText(std::to_string(stats.moves));
    if (uiTime) uiTime->SetText(stats.time());
}
