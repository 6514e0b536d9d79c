#pragma once
#include <string>

#include "engine/AudioDevice.h"
#include "engine/Behaviour.h"

namespace engine {

// Plays clips on the backend's audio device; one voice at a time.
class AudioSource : public Behaviour {
  public:
    AudioClipPtr clip;
    float volume = 1;

    void Play();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;
    void OnDestroy() override { Stop(); }

  private:
    int voice_ = -1;
};

// Loads an audio file (WAV) by file path; cached; nullptr and a log line when unreadable.
AudioClipPtr LoadAudioClip(const std::string& filePath);

}  // namespace engine
