/*
 * Parses template text into a tree of nodes and applies a node's placement to a transform.
 * ParseTemplate rejects text that is not JSON at once; otherwise a Parser descends from the root,
 * and each node reads its name, keys, placement, components and children in turn. Shape errors do
 * not stop the descent: they gather in the caller's list under the object's path, so one pass
 * reports them together and the returned tree may be incomplete. A placement keeps absent fields
 * empty, which lets ApplyTo lay one placement over another.
 */
#include "engine/TemplateTree.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/Excerpt.h"
#include "engine/Json.h"
#include "engine/JsonNumber.h"
#include "engine/Transform.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The keys a nested reference may override; a plain object accepts them too.
constexpr std::array kPlacementKeys{"active", "rect", "position", "scale", "rotation"};
constexpr std::array kRectKeys{"anchorMin", "anchorMax", "pivot", "size", "position"};

// An error line holds names and keys from the file: a huge one is cut.
constexpr size_t kMaxErrorBytes = 300;

// Both bounds are inclusive. A single element that is not a usable number rejects the whole array.
bool IsNumbers(const Json& v, size_t minCount, size_t maxCount) {
    return v.is_array() && v.size() >= minCount && v.size() <= maxCount &&
           std::all_of(v.begin(), v.end(), IsFloatNumber<Json>);
}

template <size_t N>
bool OneOf(const std::array<const char*, N>& keys, std::string_view key) {
    // The key is a string_view, so texts are compared here, not pointers.
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Lives for one parse and adds to the caller's error list, which must outlive it. A rejected value
// leaves its field unset and parsing goes on.
class Parser {
  public:
    explicit Parser(std::vector<std::string>& errors) : errors_(errors) {}

    // label names the object in errors while its own name is unknown.
    TemplateNode Node(const Json& json, const std::string& parentPath, const std::string& label, bool root) {
        TemplateNode node;
        std::string path = parentPath.empty() ? label : parentPath + "/" + label;
        if (!json.is_object()) {
            Error(path, "is not an object");
            return node;
        }
        // Only a child can be a reference. On a root, "template" falls through to the unknown key
        // error below.
        bool nested = !root && json.contains("template");
        if (json.contains("name")) {
            // Reading a const JSON object by a key it lacks is undefined, so contains is asked
            // first here and in the reads below.
            const Json& name = json["name"];
            if (name.is_string() && !name.get<std::string>().empty())
                node.name = name.get<std::string>();
            else
                Error(path, "'name' must be a non-empty text");
        } else if (!root && !nested) {
            Error(path, "has no 'name'");
        }
        // From here errors use the real name: "Dialog/children[0]" becomes "Dialog/Title". An
        // object without a valid name keeps its label.
        if (!node.name.empty()) path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        // A root without a usable name takes the label, which is the default name. A child gets no
        // such name, so a nested reference without one leaves the nested root's name alone.
        if (root && node.name.empty()) node.name = label;

        for (const auto& [key, value] : json.items()) {
            // Unknown keys are errors, so a misspelt key is not silently ignored. A reference may
            // not bring "components" or "children", since its content comes from the other
            // template.
            bool known = key == "name" || OneOf(kPlacementKeys, key) ||
                         (nested ? key == "template" : key == "components" || key == "children");
            if (!known)
                Error(path,
                      "unknown key '" + key + "'" + (nested ? " in a nested template's overrides" : ""));
        }
        if (nested) {
            const Json& ref = json["template"];
            if (ref.is_string() && !ref.get<std::string>().empty())
                node.nestedTemplate = ref.get<std::string>();
            else
                Error(path, "'template' must be a resource path");
        }
        if (json.contains("active")) {
            if (json["active"].is_boolean())
                node.active = json["active"].get<bool>();
            else
                Error(path, "'active' must be true or false");
        }
        node.placement = Placement(json, path);
        if (!nested) {
            Components(json, path, node);
            Children(json, path, node);
        }
        return node;
    }

  private:
    void Error(const std::string& path, const std::string& what) {
        errors_.push_back(Excerpt("'" + path + "': " + what, kMaxErrorBytes));
    }

    // key is looked up in the object, while shown is what the error prints: inside a rectangle
    // "position" is shown as "rect.position". An absent key is no error.
    std::optional<Vector2> Vector2At(const Json& object, const char* key, const std::string& path,
                                     const char* shown) {
        if (!object.contains(key)) return std::nullopt;
        const Json& v = object[key];
        if (!IsNumbers(v, 2, 2)) {
            Error(path, std::string("'") + shown + "' must be [x, y]");
            return std::nullopt;
        }
        return Vector2{v[0].get<float>(), v[1].get<float>()};
    }

    // z stands in for a missing third number. Position passes 0 and scale passes 1, so a scale of
    // [2, 3] becomes (2, 3, 1).
    std::optional<Vector3> Vector3At(const Json& object, const char* key, const std::string& path, float z) {
        if (!object.contains(key)) return std::nullopt;
        const Json& v = object[key];
        if (!IsNumbers(v, 2, 3)) {
            Error(path, std::string("'") + key + "' must be [x, y] or [x, y, z]");
            return std::nullopt;
        }
        return Vector3{v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : z};
    }

    TemplatePlacement Placement(const Json& json, const std::string& path) {
        TemplatePlacement p;
        if (json.contains("rect")) {
            const Json& rect = json["rect"];
            if (!rect.is_object()) {
                Error(path, "'rect' must be an object");
            } else {
                // Set even for an empty "rect": {}, which makes the transform a rectangle and
                // changes no field of it.
                p.rect = true;
                for (const auto& [key, value] : rect.items())
                    if (!OneOf(kRectKeys, key)) Error(path, "unknown key 'rect." + key + "'");
                p.anchorMin = Vector2At(rect, "anchorMin", path, "rect.anchorMin");
                p.anchorMax = Vector2At(rect, "anchorMax", path, "rect.anchorMax");
                p.pivot = Vector2At(rect, "pivot", path, "rect.pivot");
                p.size = Vector2At(rect, "size", path, "rect.size");
                p.anchoredPosition = Vector2At(rect, "position", path, "rect.position");
            }
            if (json.contains("position"))
                Error(path, "has 'position' and 'rect'; a rectangle's position is 'rect.position'");
        }
        // A plain position is still read beside a "rect"; the error above already makes the
        // template unusable.
        p.position = Vector3At(json, "position", path, 0);
        p.scale = Vector3At(json, "scale", path, 1);
        if (json.contains("rotation")) {
            if (IsFloatNumber(json["rotation"]))
                p.rotation = json["rotation"].get<float>();
            else
                Error(path, "'rotation' must be a number of degrees");
        }
        return p;
    }

    void Components(const Json& json, const std::string& path, TemplateNode& node) {
        if (!json.contains("components")) return;
        const Json& list = json["components"];
        if (!list.is_array()) {
            Error(path, "'components' must be an array");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                // A component has no name, so its index, counted from 0, identifies it.
                Error(path, "component " + std::to_string(i) + " must be an object with a \"type\" text");
                continue;
            }
            // Works on a copy, so "type" is removed from the component's properties and not from
            // the parsed document.
            TemplateComponent component{c["type"].get<std::string>(), c};
            component.properties.erase("type");
            node.components.push_back(std::move(component));
        }
    }

    void Children(const Json& json, const std::string& path, TemplateNode& node) {
        if (!json.contains("children")) return;
        const Json& list = json["children"];
        if (!list.is_array()) {
            Error(path, "'children' must be an array");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i)
            node.children.push_back(Node(list[i], path, "children[" + std::to_string(i) + "]", false));
    }

    std::vector<std::string>& errors_;
};

}  // namespace

// The order matters. The transform must be a rectangle with its anchors and pivot set before a
// position is applied, because SetLocalPosition on a rectangle subtracts an offset computed from
// them. That case arises when a nested reference gives "position" to a template whose root is a
// rectangle.
void TemplatePlacement::ApplyTo(Transform& transform) const {
    if (rect) transform.MakeRect();
    RectLayout& layout = transform.layout();
    if (anchorMin) layout.anchorMin = *anchorMin;
    if (anchorMax) layout.anchorMax = *anchorMax;
    if (pivot) layout.pivot = *pivot;
    if (size) layout.sizeDelta = *size;
    if (anchoredPosition) transform.SetAnchoredPosition(*anchoredPosition);
    if (position) transform.SetLocalPosition(*position);
    if (scale) transform.SetLocalScale(*scale);
    if (rotation) transform.SetLocalRotation(*rotation);
}

TemplateNode ParseTemplate(const std::string& text, const std::string& defaultName,
                           std::vector<std::string>& errors) {
    const Json json = ParseJson<Json>(text);
    // Malformed text shows up as a discarded value, and there is no tree to examine further.
    if (json.is_discarded()) {
        errors.push_back("is not valid JSON (malformed, a number out of range, or nested deeper than " +
                         std::to_string(kMaxJsonDepth) + " levels)");
        return {};
    }
    return Parser(errors).Node(json, "", defaultName, true);
}

}  // namespace engine
