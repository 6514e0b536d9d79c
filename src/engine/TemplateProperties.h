#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Math.h"

namespace engine {

// The properties a template gives one component: a JSON object with typed, defaulted reads (a
// value of the wrong type or out of range reads as absent). Vectors are arrays ([x, y] or
// [x, y, z]); colours are "#rrggbb" or "#rrggbbaa" texts.
class TemplateProperties {
  public:
    explicit TemplateProperties(const nlohmann::ordered_json& object) : object_(object) {}

    bool Has(const std::string& key) const { return object_.is_object() && object_.contains(key); }
    const nlohmann::ordered_json& Raw(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;
    Vector2 GetVector2(const std::string& key, Vector2 fallback = {}) const;
    Vector3 GetVector3(const std::string& key, Vector3 fallback = {}) const;
    Color GetColor(const std::string& key, Color fallback = Color::white()) const;
    const nlohmann::ordered_json& json() const { return object_; }

  private:
    const nlohmann::ordered_json& object_;
};

}  // namespace engine
