#include "engine/TemplateProperties.h"

namespace engine {

namespace {
const nlohmann::ordered_json& Null() {
    static const nlohmann::ordered_json null;
    return null;
}
}  // namespace

const nlohmann::ordered_json& TemplateProperties::Raw(const std::string& key) const {
    if (!Has(key)) return Null();
    return object_.at(key);
}

std::string TemplateProperties::GetString(const std::string& key, const std::string& fallback) const {
    const auto& v = Raw(key);
    return v.is_string() ? v.get<std::string>() : fallback;
}

float TemplateProperties::GetFloat(const std::string& key, float fallback) const {
    const auto& v = Raw(key);
    return v.is_number() ? v.get<float>() : fallback;
}

int TemplateProperties::GetInt(const std::string& key, int fallback) const {
    const auto& v = Raw(key);
    return v.is_number() ? int(v.get<double>()) : fallback;
}

bool TemplateProperties::GetBool(const std::string& key, bool fallback) const {
    const auto& v = Raw(key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

Vector2 TemplateProperties::GetVector2(const std::string& key, Vector2 fallback) const {
    const auto& v = Raw(key);
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>()};
}

Vector3 TemplateProperties::GetVector3(const std::string& key, Vector3 fallback) const {
    const auto& v = Raw(key);
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
    float z = v.size() > 2 && v[2].is_number() ? v[2].get<float>() : 0;
    return {v[0].get<float>(), v[1].get<float>(), z};
}

Color TemplateProperties::GetColor(const std::string& key, Color fallback) const {
    const auto& v = Raw(key);
    if (!v.is_string()) return fallback;
    std::string text = v.get<std::string>();
    if (text.empty() || text[0] != '#') return fallback;
    Color c;
    return Color::FromHex(text.c_str() + 1, int(text.size()) - 1, c) ? c : fallback;
}

}  // namespace engine
