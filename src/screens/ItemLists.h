#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"

// Helpers of the screens that fill lists and grids from item templates.

// An item made from its template under parent, at local scale 1 and the given local position,
// keeping the template's size; its component T, or nullptr when the template cannot be built or
// has no T (logged).
template <class T>
T* MakeItem(engine::GameObject* parent, const std::string& templatePath, engine::Vector3 position = {}) {
    engine::GameObject* made = engine::Templates::Instantiate(templatePath, parent);
    if (!made) return nullptr;
    made->transform().SetLocalScale({1, 1, 1});
    made->transform().SetLocalPosition(position);
    return engine::Bind<T>(*made, "", "MakeItem");
}

// The children of parent, in order; none for no parent.
inline std::vector<engine::GameObject*> ChildrenOf(engine::GameObject* parent) {
    std::vector<engine::GameObject*> children;
    if (parent)
        for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    return children;
}
