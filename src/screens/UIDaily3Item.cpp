/*
 * Switches a day between its two looks and plays the clip for a new win. The parts are bound in
 * Awake alone, so a setter called earlier changes nothing.
 */
#include "screens/UIDaily3Item.h"

#include <string>

#include "engine/ClipAnimation.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Label.h"

void UIDaily3Item::Awake() {
    engine::GameObject& root = gameObject();
    ani = engine::Bind<engine::ClipAnimation>(root, "", "UIDaily3Item");
    uiUndoneGo = engine::BindObject(root, "Undone", "UIDaily3Item");
    uiDoneGo = engine::BindObject(root, "Done", "UIDaily3Item");
    uiDayLabel = engine::Bind<engine::Label>(root, "Label", "UIDaily3Item");
}

void UIDaily3Item::SetDay(int day) {
    if (uiDayLabel) uiDayLabel->SetText(std::to_string(day));
}

void UIDaily3Item::SetDone(bool done) {
    if (uiUndoneGo) uiUndoneGo->SetActive(!done);
    if (uiDoneGo) uiDoneGo->SetActive(done);
}

// Plays the clip only; the caller switches the look with SetDone first.
void UIDaily3Item::PlayDone() {
    if (!ani) return;
    ani->Rewind(kDoneClip);
    ani->Play(kDoneClip);
}
