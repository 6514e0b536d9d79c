#pragma once
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Json.h"

namespace engine {

// Records are stored as JSON text with their members in declaration order (the ordered form).
// Reading one never throws and never trusts the text: nesting is limited, and every number is
// brought within its field's type, so a stored 1e300 reads as the largest int rather than wrapping.
using RecordJson = nlohmann::ordered_json;

template <class T>
struct IsRecordList : std::false_type {};
template <class E, class A>
struct IsRecordList<std::vector<E, A>> : std::true_type {};

// Numbers that ClampedNumber brought within their fields since the count was last reset (the
// record readers run on the main thread, one at a time).
inline int clampedRecordNumbers = 0;

// The number as a V, clamped to V's range (counted in clampedRecordNumbers); booleans convert,
// every other kind is refused.
template <class V, class Json>
V ClampedNumber(const Json& value) {
    constexpr V low = std::numeric_limits<V>::lowest();
    constexpr V high = std::numeric_limits<V>::max();
    if (!value.is_number()) return value.template get<V>();
    if constexpr (std::is_integral_v<V>) {
        if (value.is_number_unsigned()) {
            const auto u = value.template get<std::uint64_t>();
            if (!std::cmp_greater(u, high)) return V(u);
            ++clampedRecordNumbers;
            return high;
        }
        if (value.is_number_integer()) {
            const auto i = value.template get<std::int64_t>();
            if (std::in_range<V>(i)) return V(i);
            ++clampedRecordNumbers;
            return i < 0 ? low : high;
        }
    }
    const auto d = value.template get<double>();
    const bool within =
        d >= double(low) && (std::is_integral_v<V> ? d < double(high) + 1.0 : d <= double(high));
    if (within) return V(d);
    ++clampedRecordNumbers;
    return d < 0 ? low : high;
}

// The stored value as a V: numbers through ClampedNumber, lists element by element, records
// through their RECORD_MEMBERS. Throws for a value of the wrong kind.
template <class V, class Json>
V RecordValue(const Json& value) {
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        return ClampedNumber<V>(value);
    } else if constexpr (IsRecordList<V>::value) {
        if (!value.is_array()) return value.template get<V>();  // refused: not an array
        V list;
        list.reserve(value.size());
        for (const Json& item : value) list.push_back(RecordValue<typename V::value_type>(item));
        return list;
    } else {
        return value.template get<V>();
    }
}

// One stored member: the fallback when an object lacks it; a record that is not an object is refused.
template <class Json, class V>
void ReadRecordMember(const Json& record, const char* name, V& field, const V& fallback) {
    if (record.is_object() && !record.contains(name)) {
        field = fallback;
        return;
    }
    field = RecordValue<V>(record.at(name));
}

#define RECORD_MEMBER_FROM(v1) \
    ::engine::ReadRecordMember(nlohmann_json_j, #v1, nlohmann_json_t.v1, nlohmann_json_default_obj.v1);

// Declares a record's stored members, in declaration order, inside the record type. Members
// missing from stored text keep their defaults, so older records still read.
#define RECORD_MEMBERS(Type, ...)                                                        \
    template <class BasicJsonType>                                                       \
    friend void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))         \
    }                                                                                    \
    template <class BasicJsonType>                                                       \
    friend void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) { \
        const Type nlohmann_json_default_obj;                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RECORD_MEMBER_FROM, __VA_ARGS__))       \
    }

template <class T>
std::string RecordToText(const T& record) {
    return RecordJson(record).dump();
}

// Stored text as a log line may carry it: the text itself when short and printable, else its size.
inline std::string TextForLog(const std::string& text) {
    constexpr size_t kMaxLogged = 256;
    bool printable = text.size() <= kMaxLogged;
    for (size_t i = 0; printable && i < text.size(); ++i) printable = text[i] >= 0x20 && text[i] < 0x7f;
    return printable ? text : "(" + std::to_string(text.size()) + " bytes)";
}

// The record that non-empty text holds; nothing, and the reason in error, for text that is not
// JSON, nests deeper than kMaxJsonDepth or does not convert to a T. The reason names the text's
// size, never its content. Numbers beyond their fields read as the nearest value, with a log line
// naming the key.
template <class T>
std::optional<T> ParseRecord(const std::string& key, const std::string& text, std::string& error) {
    const std::string size = std::to_string(text.size()) + " bytes";
    const RecordJson json = ParseJson<RecordJson>(text);
    if (json.is_discarded()) {
        error = size + " that are not JSON within depth " + std::to_string(kMaxJsonDepth);
        return std::nullopt;
    }
    clampedRecordNumbers = 0;
    try {
        T record = RecordValue<T>(json);
        if (clampedRecordNumbers > 0)
            Debug::LogError("Record '" + key + "' holds " + std::to_string(clampedRecordNumbers) +
                            " numbers beyond its fields; they read as the nearest values");
        return record;
    } catch (const std::exception& e) {
        error = size + ", " + e.what();
    } catch (...) {
        error = size + " of another kind";
    }
    return std::nullopt;
}

// The record read from text: nothing for empty text; nothing and a log line naming the key for
// text that ParseRecord refuses.
template <class T>
std::optional<T> RecordFromText(const std::string& key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<T> record = ParseRecord<T>(key, text, error);
    if (!record) Debug::LogError("Record '" + key + "' is unreadable (" + error + "); using a fresh one");
    return record;
}

}  // namespace engine
