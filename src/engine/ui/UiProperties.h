#pragma once
#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/TemplateProperties.h"

namespace engine {

class Drawable;

// Reads the properties every drawable shares: "color" and "raycastTarget".
void ConfigureDrawable(Drawable& drawable, const TemplateProperties& properties);

// The sprite at the resource path a property names; the fallback when the property is absent.
SpritePtr SpriteProperty(const TemplateProperties& properties, const std::string& key,
                         SpritePtr fallback = {});

// Left, right, top and bottom insets, from a property [left, right, top, bottom].
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};
Padding PaddingProperty(const TemplateProperties& properties, const std::string& key, Padding fallback = {});

// A rectangle from a property [x, y, width, height].
Rect RectProperty(const TemplateProperties& properties, const std::string& key, Rect fallback);

// An enumeration read from a property by the names of its values, in value order.
template <class E, size_t N>
E EnumProperty(const TemplateProperties& properties, const std::string& key,
               const std::array<const char*, N>& names, E fallback) {
    const std::string value = properties.GetString(key);
    for (size_t i = 0; i < N; ++i)
        if (value == names[i]) return E(i);
    return fallback;
}

// The object a path names relative to another: "" is the object itself, each leading "../"
// steps up to the parent, the rest names descendants ("Panel/Ok"); nullptr when missing.
GameObject* FindRelative(GameObject& from, std::string_view path);

// A text anchor by its name ("UpperLeft" ... "LowerRight").
inline TextAnchor TextAnchorProperty(const TemplateProperties& properties, const std::string& key,
                                     TextAnchor fallback) {
    static constexpr std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
    return EnumProperty(properties, key, names, fallback);
}

// A component (or, for T = GameObject, an object) that a template names by the path of its
// object, resolved on first use, or one that code sets directly. Reads as empty once destroyed.
template <class T>
class TemplateLink {
  public:
    void SetPath(std::string path) {
        path_ = std::move(path);
        ref_.reset();
        pending_ = true;
    }
    void Set(T* target) {
        ref_ = target;
        pending_ = false;
    }
    T* Get(GameObject& owner) {
        if (pending_) {
            GameObject* object = FindRelative(owner, path_);
            if constexpr (std::is_same_v<T, GameObject>)
                ref_ = object;
            else if (object)
                ref_ = object->GetComponent<T>();
            pending_ = !ref_;
        }
        return ref_.get();
    }

  private:
    std::string path_;
    WeakRef<T> ref_;
    bool pending_ = false;
};

}  // namespace engine
