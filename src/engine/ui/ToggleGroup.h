#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/WeakRef.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Unless allowSwitchOff, the toggle that is on cannot be
// turned off by itself.
class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The first toggle of the group that is on, or nullptr.
    Toggle* ActiveToggle() const;
    // Turns every toggle off, reporting each.
    void SetAllTogglesOff();

    void Configure(const TemplateProperties& properties) override;

  private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off, each reporting before the one turned on does.
    void NotifyToggleOn(Toggle& on, bool notify);
    bool AnyOtherOn(const Toggle& toggle) const;

    std::vector<WeakRef<Toggle>> toggles_;
};

}  // namespace engine
