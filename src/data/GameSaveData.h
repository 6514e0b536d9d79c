#pragma once
#include <optional>
#include <string>

#include "data/RecordCheck.h"
#include "data/Singleton.h"
#include "engine/PlayerPrefs.h"
#include "engine/Records.h"

// The game's gateway to the preference store; records are kept as JSON text.
class GameSaveData : public Singleton<GameSaveData> {
  public:
    // Stores the text and flushes the store to disk.
    void Save(const std::string& name, const std::string& data);
    // The stored text; empty when the key is absent.
    std::string Load(const std::string& name) const;
    bool Exist(const std::string& name) const;

    template <class T>
    void Save(const std::string& name, const T& data) {
        Save(name, engine::RecordToText(data));
    }
    // Nothing for an absent or empty key, and for text that is not a T (logged). A record with
    // values out of range is brought within them, logged and stored so repaired.
    template <class T>
    std::optional<T> Load(const std::string& name) {
        std::optional<T> record = engine::RecordFromText<T>(name, Load(name));
        if constexpr (RangeChecked<T> || RangeCheckedList<T>)
            if (record && CheckRecord(name, *record)) Save(name, *record);
        return record;
    }
};
