#pragma once
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

// A widget type by its class name, with a function that adds one to an object.
struct UiComponentType {
    const char* name;
    Behaviour* (*add)(GameObject&);
};

// Every widget type of the UI toolkit, for registries that create components by name.
const std::vector<UiComponentType>& UiComponentTypes();

}  // namespace engine
