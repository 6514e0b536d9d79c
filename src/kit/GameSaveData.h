#pragma once
#include <optional>
#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/Records.h"
#include "kit/Singleton.h"

namespace VantorSDK {

// The kit's gateway to the preference store; records are kept as JSON text.
class GameSaveData : public Singleton<GameSaveData> {
  public:
    template <class T>
    void Save(const std::string& name, const T& data) {
        DefaultSave(name, data);
        engine::PlayerPrefs::Save();
    }
    // Stores without flushing to disk.
    template <class T>
    void DefaultSave(const std::string& name, const T& data) {
        engine::PlayerPrefs::SetString(name, engine::RecordToText(data));
    }
    template <class T>
    std::optional<T> Load(const std::string& name) const {
        return engine::RecordFromText<T>(name, GetData(name));
    }
    std::string GetData(const std::string& name) const { return engine::PlayerPrefs::GetString(name); }
    bool Exist(const std::string& name) const { return engine::PlayerPrefs::HasKey(name); }
};

}  // namespace VantorSDK
