/*
 * Gives a component typed reads of its JSON properties that do not throw on a missing key or a
 * wrong kind. Each getter fetches the value through Raw, which yields a shared null for an absent
 * key, then tests its kind and returns the fallback if it does not fit, so absent and unusable
 * values take the same way out.
 */
#include "engine/TemplateProperties.h"

#include <cmath>
#include <limits>

#include "engine/JsonNumber.h"

namespace engine {

namespace {
using Json = nlohmann::ordered_json;

const Json& Null() {
    // Static, because Raw returns a reference that must outlive the call.
    static const Json null;
    return null;
}

// Numbers out of an int's range read as absent, like values of the wrong type.
bool IsInt(const Json& v) {
    if (!v.is_number()) return false;
    // Cut toward zero before the range test, as GetInt's conversion does: 2147483647.9 passes and
    // 2147483648 does not. The test also keeps that conversion defined.
    const double d = std::trunc(v.get<double>());
    return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}
}  // namespace

const Json& TemplateProperties::Raw(const std::string& key) const {
    // Has is also false when the JSON is not an object, so at finds its key.
    if (!Has(key)) return Null();
    return object_.at(key);
}

std::string TemplateProperties::GetString(const std::string& key, const std::string& fallback) const {
    const auto& v = Raw(key);
    return v.is_string() ? v.get<std::string>() : fallback;
}

float TemplateProperties::GetFloat(const std::string& key, float fallback) const {
    const auto& v = Raw(key);
    return IsFloatNumber(v) ? v.get<float>() : fallback;
}

int TemplateProperties::GetInt(const std::string& key, int fallback) const {
    const auto& v = Raw(key);
    return IsInt(v) ? int(v.get<double>()) : fallback;
}

bool TemplateProperties::GetBool(const std::string& key, bool fallback) const {
    const auto& v = Raw(key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

Vector2 TemplateProperties::GetVector2(const std::string& key, Vector2 fallback) const {
    const auto& v = Raw(key);
    // The length is tested before the elements are read. Extra elements are ignored.
    if (!v.is_array() || v.size() < 2 || !IsFloatNumber(v[0]) || !IsFloatNumber(v[1])) return fallback;
    return {v[0].get<float>(), v[1].get<float>()};
}

Vector3 TemplateProperties::GetVector3(const std::string& key, Vector3 fallback) const {
    const auto& v = Raw(key);
    if (!v.is_array() || v.size() < 2 || !IsFloatNumber(v[0]) || !IsFloatNumber(v[1])) return fallback;
    // A missing or unusable z becomes 0, not the fallback's z: [1, 2] with fallback (5, 5, 5)
    // gives (1, 2, 0).
    float z = v.size() > 2 && IsFloatNumber(v[2]) ? v[2].get<float>() : 0;
    return {v[0].get<float>(), v[1].get<float>(), z};
}

Color TemplateProperties::GetColor(const std::string& key, Color fallback) const {
    const auto& v = Raw(key);
    if (!v.is_string()) return fallback;
    std::string text = v.get<std::string>();
    if (text.empty() || text[0] != '#') return fallback;
    Color c;
    // Skips the '#': "#ff8800" passes six digits.
    return Color::FromHex(text.c_str() + 1, int(text.size()) - 1, c) ? c : fallback;
}

}  // namespace engine
