#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Deeper than any file or record of the game nests; deeper text is refused before anything
// recursive (a dump, a conversion, a template build) can overflow the stack.
constexpr int kMaxJsonDepth = 64;

// Parses text as JSON without throwing: a discarded value (is_discarded()) for text that is not
// JSON, holds a number out of range, or nests deeper than maxDepth.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth) {
    struct TooDeep {};
    try {
        return Json::parse(text, [maxDepth](int depth, typename Json::parse_event_t, Json&) {
            if (depth >= maxDepth) throw TooDeep{};
            return true;
        });
    } catch (...) {
        return Json(Json::value_t::discarded);
    }
}

}  // namespace engine
