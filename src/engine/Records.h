#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"

namespace engine {

// Records are stored as JSON text with their members in declaration order (the ordered form).
using RecordJson = nlohmann::ordered_json;

// Declares a record's stored members, in declaration order, inside the record type. Members
// missing from stored text keep their defaults, so older records still read.
#define RECORD_MEMBERS(Type, ...)                                                                         \
    template <class BasicJsonType>                                                                        \
    friend void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                          \
    }                                                                                                     \
    template <class BasicJsonType>                                                                        \
    friend void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                  \
        Type nlohmann_json_default_obj;                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))           \
    }

template <class T>
std::string RecordToText(const T& record) {
    return RecordJson(record).dump();
}

// The record read from text: nothing for empty text; nothing and a log line naming the key for
// text that does not parse as a T.
template <class T>
std::optional<T> RecordFromText(const std::string& key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return RecordJson::parse(text).get<T>();
    } catch (const std::exception& e) {
        Debug::LogError("Record '" + key + "' is unreadable (" + e.what() + "); using a fresh one");
        return std::nullopt;
    }
}

}  // namespace engine
