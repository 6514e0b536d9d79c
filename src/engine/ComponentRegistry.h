#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/EngineService.h"
#include "engine/GameObject.h"

namespace engine {

// The component types templates can name, per engine. The engine's own types ("Canvas",
// "CanvasGroup", "RectMask") are registered from the start; the game registers its own at start-up.
class ComponentRegistry : public EngineService {
  public:
    // Adds a component of one type to an object and returns it.
    using Adder = std::function<Behaviour*(GameObject&)>;

    ComponentRegistry();
    // The registry of the running engine.
    static ComponentRegistry& Get();

    // A later registration under the same name replaces the earlier one.
    void Register(std::string typeName, Adder adder);
    template <class T>
    void RegisterType(std::string typeName) {
        Register(std::move(typeName),
                 [](GameObject& object) -> Behaviour* { return object.AddComponent<T>(); });
    }
    bool Has(std::string_view typeName) const;
    // Adds a component of the named type; nullptr when the type is unknown.
    Behaviour* Add(std::string_view typeName, GameObject& object) const;

  private:
    std::map<std::string, Adder, std::less<>> adders_;
};

}  // namespace engine
