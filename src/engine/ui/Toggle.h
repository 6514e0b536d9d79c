#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// A selectable with an on/off state, flipped by a click. Its graphic (a checkmark) is shown
// while it is on. In a group, turning it on turns the others off.
class Toggle : public Selectable {
  public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state and reports it; a group that does not allow switching off keeps its
    // last toggle on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    Drawable* graphic() { return graphicLink_.Get(gameObject()); }
    void SetGraphic(Drawable* graphic);

    void Configure(const TemplateProperties& properties) override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData&) override;

  private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    WeakRef<ToggleGroup> group_;
    TemplateLink<ToggleGroup> groupLink_;  // a group named by the template, joined at start
    TemplateLink<Drawable> graphicLink_;
};

}  // namespace engine
