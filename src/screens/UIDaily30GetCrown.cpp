/*
 * Switches the overlay on or off and restarts its clip when shown; without a ClipAnimation it just
 * appears.
 */
#include "screens/UIDaily30GetCrown.h"

#include "engine/ClipAnimation.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

void UIDaily30GetCrown::Awake() {
    ani = engine::Bind<engine::ClipAnimation>(gameObject(), "", "UIDaily30GetCrown");
}

void UIDaily30GetCrown::Show(bool show) {
    gameObject().SetActive(show);
    if (!show || !ani) return;
    ani->Rewind(kClip);
    ani->Play(kClip);
}
