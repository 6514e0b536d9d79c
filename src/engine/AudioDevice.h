#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    virtual ~AudioClip() = default;
    std::string path;
    float length = 0;  // seconds
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

// Sound output of a backend.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // nullptr when the file cannot be read.
    virtual AudioClipPtr LoadClip(const std::string& path) = 0;
    // Starts the clip on a free voice; returns the voice, or -1 when nothing plays.
    virtual int Play(const AudioClip& clip, float volume) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace engine
