#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"

// Templates: object trees kept as JSON files under Resources/Prefabs/, instantiated by resource
// path ("Prefabs/Dialog" reads Resources/Prefabs/Dialog.json). One object per file:
//
//   {"name": "Dialog",                 optional at the root (default: the file's name)
//    "active": true,                   default true
//    "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//             "size": [w, h], "position": [x, y]},    a UI rectangle; position = anchored position
//    "position": [x, y, z],            a plain transform's position (not together with "rect")
//    "scale": [x, y, z],               z defaults to 1
//    "rotation": 90,                   degrees
//    "components": [{"type": "Image", ...its properties...}, ...],
//    "children": [...objects of the same shape, each with a "name"...]}
//
// A child may instead nest another template, overriding the root's name, placement and flag:
//   {"template": "Prefabs/Other", "name": "...", "active": ..., "rect"/"position"/"scale"/"rotation": ...}
// Every key is optional; a "rect" sets only the fields it gives. A component's properties (its
// object without "type") reach its Configure before Awake. Component types are looked up in the
// ComponentRegistry.

namespace engine {

class Templates {
  public:
    // Builds the tree inactive, adds and configures its components, then sets the root's active
    // flag from the file, so Awake and OnEnable see configured components. nullptr (logged) when the
    // template is missing or malformed or a component cannot take its properties; an unknown
    // component type, or a nested template that is missing or cannot be built, is logged and left
    // out.
    static GameObject* Instantiate(const std::string& resourcePath, GameObject* parent = nullptr);
    // The landscape variant (resourcePath + "_L") when landscape and it exists, else resourcePath.
    static GameObject* InstantiateFor(const std::string& resourcePath, bool landscape,
                                      GameObject* parent = nullptr);
    static bool Exists(const std::string& resourcePath);
    // Checks one template: that it exists and is readable, its shape, its component types and,
    // when all that is sound, that a trial build (never woken) succeeds; the templates it nests
    // are left out of the build when they cannot be built, as in Instantiate. One readable text
    // per fault, naming the template; empty when it can be instantiated.
    static std::vector<std::string> Validate(const std::string& resourcePath);
    // Validate for every template file under Prefabs/, in path order, and for each also the
    // templates it nests: missing ones and nesting cycles.
    static std::vector<std::string> ValidateAll();
    // Every failed Bind and BindObject of this engine, so start-up can report them at once.
    static const std::vector<std::string>& bindErrors();
};

namespace detail {
std::string ReadableTypeName(const std::type_info& type);
// Logs and records a failed binding; what is appended to the message (" with Type" or empty).
void BindFailed(const GameObject& root, std::string_view childPath, const char* owner,
                const std::string& what);
}  // namespace detail

// The component T on the descendant at childPath ("" = root itself); nullptr when the child or the
// component is missing, logged and recorded in Templates::bindErrors().
template <class T>
T* Bind(GameObject& root, std::string_view childPath, const char* owner) {
    GameObject* child = childPath.empty() ? &root : root.Find(childPath);
    T* component = child ? child->GetComponent<T>() : nullptr;
    if (!component)
        detail::BindFailed(root, childPath, owner, " with " + detail::ReadableTypeName(typeid(T)));
    return component;
}

// The descendant at childPath ("" = root itself); nullptr when missing, logged and recorded.
GameObject* BindObject(GameObject& root, std::string_view childPath, const char* owner);

}  // namespace engine
