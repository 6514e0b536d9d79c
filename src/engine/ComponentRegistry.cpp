/*
 * Maps type names to functions that add a component of that type to a GameObject. The constructor
 * enters the engine's own types, later registrations join the same map, and Add looks up a name
 * and runs its function.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Animator.h"
#include "engine/ClipAnimation.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/TweenAnimation.h"
#include "engine/ui/UiComponents.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
    RegisterType<Canvas>("Canvas");
    RegisterType<CanvasGroup>("CanvasGroup");
    RegisterType<RectMask>("RectMask");
    RegisterType<TweenAnimation>("TweenAnimation");
    RegisterType<ClipAnimation>("ClipAnimation");
    RegisterType<Animator>("Animator");
    for (const UiComponentType& type : UiComponentTypes()) Register(type.name, type.add);
}

ComponentRegistry& ComponentRegistry::Get() {
    // Needs an existing Engine. The first call creates the registry, and with it the built-in
    // entries.
    return Engine::Get().Service<ComponentRegistry>();
}

void ComponentRegistry::Register(std::string typeName, Adder adder) {
    adders_.insert_or_assign(std::move(typeName), std::move(adder));
}

bool ComponentRegistry::Has(std::string_view typeName) const {
    return adders_.find(typeName) != adders_.end();
}

Behaviour* ComponentRegistry::Add(std::string_view typeName, GameObject& object) const {
    auto it = adders_.find(typeName);
    return it == adders_.end() ? nullptr : it->second(object);
}

}  // namespace engine
