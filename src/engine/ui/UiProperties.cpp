/*
 * Turns template properties into engine values: drawable settings, sprites, insets, rectangles and
 * objects named by a path. The readers take a fallback, or keep the value already there, so a
 * template lists just what differs.
 */
#include "engine/ui/UiProperties.h"

#include "engine/Graphics.h"

namespace engine {

void ConfigureDrawable(Drawable& drawable, const TemplateProperties& properties) {
    drawable.color = properties.GetColor("color", drawable.color);
    drawable.raycastTarget = properties.GetBool("raycastTarget", drawable.raycastTarget);
}

SpritePtr SpriteProperty(const TemplateProperties& properties, const std::string& key, SpritePtr fallback) {
    const std::string path = properties.GetString(key);
    return path.empty() ? fallback : Resources::LoadSprite(path);
}

namespace {
// Four numbers from a property array; false when it is not one.
bool FourNumbers(const TemplateProperties& properties, const std::string& key, float out[4]) {
    // All four items are checked before the first is written, so a false result leaves the output
    // array as it was.
    const auto& v = properties.Raw(key);
    if (!v.is_array() || v.size() != 4) return false;
    for (const auto& item : v)
        if (!item.is_number()) return false;
    for (int i = 0; i < 4; ++i) out[i] = v[size_t(i)].get<float>();
    return true;
}
}  // namespace

Padding PaddingProperty(const TemplateProperties& properties, const std::string& key, Padding fallback) {
    float v[4];
    return FourNumbers(properties, key, v) ? Padding{v[0], v[1], v[2], v[3]} : fallback;
}

Rect RectProperty(const TemplateProperties& properties, const std::string& key, Rect fallback) {
    float v[4];
    return FourNumbers(properties, key, v) ? Rect{v[0], v[1], v[2], v[3]} : fallback;
}

GameObject* FindRelative(GameObject& from, std::string_view path) {
    GameObject* at = &from;
    while (path.starts_with("../")) {
        at = at->parent();
        if (!at) return nullptr;
        path.remove_prefix(3);
    }
    // The loop takes steps that end in a slash; a last ".." without one is handled here. For
    // "../.." the loop climbs once, then this line returns the grandparent, or nullptr above a
    // root.
    if (path == "..") return at->parent();
    return path.empty() ? at : at->Find(path);
}

}  // namespace engine
