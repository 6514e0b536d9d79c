#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Transform;

// The parsed form of a template file (the format is described in Template.h).

// The transform fields an object sets; absent fields keep the transform's value.
struct TemplatePlacement {
    bool rect = false;  // a "rect" was given: the transform becomes a UI rectangle
    std::optional<Vector2> anchorMin, anchorMax, pivot, size, anchoredPosition;
    std::optional<Vector3> position, scale;
    std::optional<float> rotation;

    void ApplyTo(Transform& transform) const;
};

struct TemplateComponent {
    std::string type;
    nlohmann::ordered_json properties;  // the component's object without "type"
};

struct TemplateNode {
    std::string name;
    std::string nestedTemplate;  // set: this node instantiates that template and overrides its root
    std::optional<bool> active;
    TemplatePlacement placement;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

// Parses a template's text. Every shape error is appended to errors, naming the object by its path
// of names from the root; the template is usable only when none was added. defaultName names a
// root without "name".
TemplateNode ParseTemplate(const std::string& text, const std::string& defaultName,
                           std::vector<std::string>& errors);

}  // namespace engine
