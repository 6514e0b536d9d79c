#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

// Setters for the parts a screen binds from its template: a part the template lacks is bound as
// nullptr (the bind logged it) and is left alone here.

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

template <class Component>
void SetActive(Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

inline void SetText(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
