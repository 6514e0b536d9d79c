/*
 * Sizes, places and times the hint frame, counting its shining time in whole seconds of Unix time.
 */
#include "screens/UIHint.h"

#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "services/Utils.h"

void UIHint::Awake() {
    uiHintSprite = engine::Bind<engine::Image>(gameObject(), "", "UIHint");
}

void UIHint::Update() {
    if (show && playAni && VantorGame::Utils::GetUnixTime() - shiningTime >= 8) Show(false);
}

// Clears the shining state both ways, so PlayShiningAni(true) has to come after Show(true) or the
// frame never times out.
void UIHint::Show(bool s) {
    UIBase::Show(s);
    show = s;
    playAni = false;
    shiningTime = 0;
}

void UIHint::SetSize(int width, int height) {
    if (uiHintSprite) uiHintSprite->transform().SetSizeDelta({float(width + 20), float(height + 20)});
}

void UIHint::SetPosition(engine::Vector3 pos) {
    transform().SetPosition(pos);
}

void UIHint::PlayShiningAni(bool play) {
    playAni = play;
    shiningTime = play ? VantorGame::Utils::GetUnixTime() : 0;
}
