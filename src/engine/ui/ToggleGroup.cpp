/*
 * Holds weak references to its toggles and turns the others off when one goes on. The toggles call
 * in from their own setters, and the group calls back into those setters, so each change passes
 * the same checks and reports.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/TemplateProperties.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Configure(const TemplateProperties& properties) {
    allowSwitchOff = properties.GetBool("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::Register(Toggle& toggle) {
    // Clears out references to destroyed toggles, so the list does not grow as toggles come and
    // go.
    std::erase_if(toggles_, [](const WeakRef<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const WeakRef<Toggle>& t) { return !t || t == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.get(); t && t->isOn()) return t;
    return nullptr;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.get(); t && t != &toggle && t->isOn()) return true;
    return false;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // Works on a copy because a listener may add or remove toggles during the loop; one destroyed
    // meanwhile reads as null and is skipped.
    const std::vector<WeakRef<Toggle>> snapshot = toggles_;
    for (const auto& ref : snapshot) {
        Toggle* t = ref.get();
        if (!t || t == &on) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Raised for the duration of the loop, since otherwise the last toggle that is on would refuse
    // to turn off.
    allowSwitchOff = true;
    const std::vector<WeakRef<Toggle>> snapshot = toggles_;
    for (const auto& ref : snapshot)
        if (Toggle* t = ref.get()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

}  // namespace engine
