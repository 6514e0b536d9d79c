/*
 * Shows the overlay with one medal picked by index and restarts its clip. The medal is chosen
 * before the clip starts, and also when there is no ClipAnimation.
 */
#include "screens/UIDaily30GetMedal.h"

#include <string>

#include "engine/ClipAnimation.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

void UIDaily30GetMedal::Awake() {
    ani = engine::Bind<engine::ClipAnimation>(gameObject(), "", "UIDaily30GetMedal");
    for (size_t i = 0; i < uiMedals.size(); ++i)
        uiMedals[i] =
            engine::BindObject(gameObject(), "Prize/Medal" + std::to_string(i), "UIDaily30GetMedal");
}

void UIDaily30GetMedal::Show(bool show, int index) {
    gameObject().SetActive(show);
    if (!show) return;
    // An index outside 0 to 2 hides all the medals.
    for (size_t i = 0; i < uiMedals.size(); ++i)
        if (uiMedals[i]) uiMedals[i]->SetActive(int(i) == index);
    if (!ani) return;
    ani->Rewind(kClip);
    ani->Play(kClip);
}
