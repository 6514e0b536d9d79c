/*
 * Turns the interactable flag, the press and the canvas groups above into one state and paints it
 * on a target graphic. Every event ends in ApplyState, which fetches the graphic, works out the
 * state and repaints only when that differs from the state last shown. Bind records the graphic's
 * look beforehand, and each state is derived from that record, so tints do not pile up.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
constexpr std::array<const char*, 3> kTransitionNames{"None", "ColorTint", "SpriteSwap"};
}

void Selectable::Configure(const TemplateProperties& properties) {
    interactable_ = properties.GetBool("interactable", interactable_);
    transition = EnumProperty(properties, "transition", kTransitionNames, transition);
    normalColor = properties.GetColor("normalColor", normalColor);
    pressedColor = properties.GetColor("pressedColor", pressedColor);
    disabledColor = properties.GetColor("disabledColor", disabledColor);
    pressedSprite = SpriteProperty(properties, "pressedSprite", pressedSprite);
    disabledSprite = SpriteProperty(properties, "disabledSprite", disabledSprite);
    if (properties.Has("targetGraphic")) graphicLink_.SetPath(properties.GetString("targetGraphic"));
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Drops a press in progress, so that the widget does not come back pressed when it is made
    // interactable again.
    if (!interactable) pressed_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk starts at this object itself, and groups that are disabled have no say.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return true;
}

Drawable* Selectable::targetGraphic() {
    Drawable* graphic = graphicLink_.Get(gameObject());
    if (!graphic) graphic = GetComponent<Drawable>();
    if (graphic != bound_.get()) Bind(graphic);
    return graphic;
}

void Selectable::SetTargetGraphic(Drawable* graphic) {
    graphicLink_.Set(graphic);
    Bind(graphic);
}

void Selectable::Bind(Drawable* graphic) {
    // Binding the same graphic again would record its tinted colour as the normal one.
    if (bound_ == graphic) return;
    bound_ = graphic;
    // Matches no real state, so the next ApplyState paints the new graphic.
    shown_ = State::Unset;
    if (!graphic) return;
    normalLook_ = graphic->color;
    auto* image = dynamic_cast<Image*>(graphic);
    normalSprite_ = image ? image->sprite : nullptr;
}

Selectable::State Selectable::CurrentState() const {
    // Disabled outranks a press, which is why the pointer handlers can set pressed_ without
    // checking.
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::ApplyState() {
    // Fetched before the comparison below, because a changed graphic resets shown_.
    Drawable* graphic = targetGraphic();
    const State state = CurrentState();
    if (!graphic || state == shown_) return;
    shown_ = state;
    Color tint = normalColor;
    SpritePtr sprite = normalSprite_;
    if (state == State::Pressed) {
        tint = pressedColor;
        // Without a sprite for the state, the normal one stays.
        if (pressedSprite) sprite = pressedSprite;
    } else if (state == State::Disabled) {
        tint = disabledColor;
        if (disabledSprite) sprite = disabledSprite;
    }
    if (transition == Transition::ColorTint) graphic->color = normalLook_ * tint;
    if (auto* image = dynamic_cast<Image*>(graphic); image && transition == Transition::SpriteSwap)
        image->sprite = sprite;
}

void Selectable::OnEnable() {
    ApplyState();
}

// Catches changes of canvas groups above, which send no notice.
void Selectable::LateUpdate() {
    ApplyState();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

}  // namespace engine
