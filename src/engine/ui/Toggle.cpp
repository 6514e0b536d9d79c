/*
 * Adds an on/off state to a selectable and keeps it in step with a group and a checkmark. Changes
 * after setup go through Set, which asks the group for leave, stores the state, has the others
 * turned off and only then reports.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Configure(const TemplateProperties& properties) {
    Selectable::Configure(properties);
    isOn_ = properties.GetBool("isOn", isOn_);
    if (properties.Has("graphic")) graphicLink_.SetPath(properties.GetString("graphic"));
    if (properties.Has("group")) groupLink_.SetPath(properties.GetString("group"));
}

void Toggle::Start() {
    // A group already set by code wins over the one named in the template.
    if (ToggleGroup* named = groupLink_.Get(gameObject()); named && !group_) SetGroup(named);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (!group) return;
    group->Register(*this);
    // Joining a group that has a toggle on already leaves only that one on.
    if (isOn_ && group->AnyOtherOn(*this)) SetIsOnWithoutNotify(false);
}

void Toggle::SetGraphic(Drawable* graphic) {
    graphicLink_.Set(graphic);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Drawable* g = graphic()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    if (!on && g && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
    // Stored before the group is told, so that the others, on turning off, find this one on and
    // are not refused by the check above.
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
