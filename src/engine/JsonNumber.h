#pragma once
#include <cfloat>
#include <cmath>

namespace engine {

// A JSON number that a float can hold. A number out of that range reads as absent, like a value
// of the wrong type, so that no reader turns it into an infinity or worse.
template <class Json>
bool IsFloatNumber(const Json& v) {
    if (!v.is_number()) return false;
    const double d = v.template get<double>();
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

}  // namespace engine
