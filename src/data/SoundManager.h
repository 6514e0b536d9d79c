#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "engine/Audio.h"

// Plays the game's short sound effects by name from the streaming assets' "Sound/" folder.
// Sounds never interrupt each other: each takes an idle source or a new one.
class SoundManager : public Singleton<SoundManager> {
  public:
    std::string defaultPath;

    void PlaySound(const std::string& fileName);
    size_t sourceCount() const { return mAudioSourceList.size(); }

  private:
    engine::Routine PlayRoutine(std::string path);

    std::vector<engine::AudioSource*> mAudioSourceList;
    std::mutex sourcesLock_;
};
