#pragma once
#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "engine/Resources.h"
#include "engine/ui/UiProperties.h"

namespace engine {

class Image;

// Base of the pressable widgets: an interactable flag, and a target graphic that shows the
// normal, pressed and disabled states by tint or by sprite. A selectable takes presses and
// clicks only; drags go on to the receivers above it.
class Selectable : public Behaviour {
  public:
    enum class Transition { None, ColorTint, SpriteSwap };

    Selectable() { receivesPointer_ = true; }

    Transition transition = Transition::ColorTint;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    // The graphic that shows the state; by default the drawable on this object. Its colour and
    // sprite when bound are the normal look that the states are derived from.
    Drawable* targetGraphic();
    void SetTargetGraphic(Drawable* graphic);

    void Configure(const TemplateProperties& properties) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;

  private:
    enum class State { Unset, Normal, Pressed, Disabled };
    State CurrentState() const;
    void ApplyState();
    void Bind(Drawable* graphic);

    bool interactable_ = true;
    bool pressed_ = false;
    TemplateLink<Drawable> graphicLink_;
    WeakRef<Drawable> bound_;  // the graphic whose normal look is recorded below
    Color normalLook_;
    SpritePtr normalSprite_;
    State shown_ = State::Unset;
};

}  // namespace engine
