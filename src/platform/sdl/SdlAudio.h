#pragma once
#include <array>

#include "engine/AudioDevice.h"

namespace platform {

// Short sounds through SDL_mixer. When no audio device can be opened, a silent device takes its
// place: clips still load and report playing for their length.
class SdlAudio : public engine::AudioDevice {
  public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool silent() const { return !mixerOpen_; }

    engine::AudioClipPtr LoadClip(const std::string& path) override;
    int Play(const engine::AudioClip& clip, float volume) override;
    bool IsPlaying(int voice) override;
    void Stop(int voice) override;

  private:
    static constexpr int kChannels = 16;
    // A voice names one play on one channel, so a later play on the same channel is not mistaken
    // for it.
    int StartVoice(int channel);
    int ChannelOf(int voice) const;  // -1 when the voice has ended its hold on the channel
    int FreeSilentChannel(double now) const;

    bool audioStarted_ = false;
    bool mixerOpen_ = false;
    std::array<int, kChannels> plays_{};
    std::array<double, kChannels> silentEnds_{};
};

}  // namespace platform
