/*
 * Passes text and keys straight to the preference store and flushes after each write, so no
 * separate flush is needed.
 */
#include "data/GameSaveData.h"

void GameSaveData::Save(const std::string& name, const std::string& data) {
    engine::PlayerPrefs::SetString(name, data);
    engine::PlayerPrefs::Save();
}

std::string GameSaveData::Load(const std::string& name) const {
    return engine::PlayerPrefs::GetString(name);
}

bool GameSaveData::Exist(const std::string& name) const {
    return engine::PlayerPrefs::HasKey(name);
}
