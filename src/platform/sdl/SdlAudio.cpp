/*
 * Plays clips on a fixed set of channels, through SDL_mixer or, when the device did not open,
 * against the clock alone. The constructor settles which of the two holds, and mixerOpen_ steers
 * the other methods from then on. Play picks a free channel and returns a voice, a number made of
 * the channel and its play count. IsPlaying and Stop turn the voice back into a channel first, so
 * an outdated voice has no effect.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "engine/Debug.h"
#include "platform/WavLength.h"

namespace platform {

namespace {
constexpr int kFrequency = 44100;
// In sample frames: 1024 at 44100 Hz is about 23 ms of sound per buffer.
constexpr int kChunkSize = 1024;

struct MixerClip : engine::AudioClip {
    Mix_Chunk* chunk = nullptr;
    ~MixerClip() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

double Now() {
    return double(SDL_GetTicks64()) / 1000.0;
}

// Mix_LoadWAV converts a sound to the device's format, so its bytes are measured against that
// format: 16-bit stereo at 44100 Hz takes 176400 bytes a second, and 88200 bytes last 0.5 s.
float ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    int bytesPerSecond = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? float(chunk.alen) / float(bytesPerSecond) : 0;
}
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("No audio device (") + SDL_GetError() + "): sounds are silent");
        return;
    }
    // Kept apart from mixerOpen_, because the mixer can fail after the subsystem has started,
    // which the destructor must still quit.
    audioStarted_ = true;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        engine::Debug::LogWarning(std::string("No audio device (") + Mix_GetError() + "): sounds are silent");
        return;
    }
    mixerOpen_ = true;
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (mixerOpen_) Mix_CloseAudio();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::AudioClipPtr SdlAudio::LoadClip(const std::string& path) {
    auto clip = std::make_shared<MixerClip>();
    clip->path = path;
    if (mixerOpen_) {
        clip->chunk = Mix_LoadWAV(path.c_str());
        if (!clip->chunk) {
            engine::Debug::LogWarning("Cannot load sound " + path + ": " + Mix_GetError());
            return nullptr;
        }
        clip->length = ChunkSeconds(*clip->chunk);
    } else {
        // A file that cannot be opened gives nullptr here too, as it does with a mixer.
        if (!std::ifstream(path, std::ios::binary)) return nullptr;
        clip->length = ReadWavLength(path);
    }
    return clip;
}

int SdlAudio::StartVoice(int channel) {
    int& plays = plays_[size_t(channel)];
    // The third play on channel 5 is voice 3 * 16 + 5 = 53. The count returns to 1 after INT_MAX /
    // 16, so the largest voice still fits an int.
    plays = plays == INT_MAX / kChannels ? 1 : plays + 1;
    return plays * kChannels + channel;
}

int SdlAudio::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    int channel = voice % kChannels;
    // Voice 53 gives channel 5 and play 3; once a fourth play starts there, the counts differ and
    // the voice is over.
    return plays_[size_t(channel)] == voice / kChannels ? channel : -1;
}

int SdlAudio::FreeSilentChannel(double now) const {
    auto it = std::find_if(silentEnds_.begin(), silentEnds_.end(), [now](double end) { return end <= now; });
    return it == silentEnds_.end() ? -1 : int(it - silentEnds_.begin());
}

// Returns -1, which ChannelOf rejects, when the clip is not from this class or no channel is free.
int SdlAudio::Play(const engine::AudioClip& clip, float volume) {
    auto* own = dynamic_cast<const MixerClip*>(&clip);
    if (!own) return -1;
    if (!mixerOpen_) {
        double now = Now();
        int channel = FreeSilentChannel(now);
        if (channel < 0) return -1;
        silentEnds_[size_t(channel)] = now + own->length;
        return StartVoice(channel);
    }
    // The volume is set on a free channel before the sound starts on it.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return -1;
    // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and gives 90.
    Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(channel, own->chunk, 0) < 0) return -1;
    return StartVoice(channel);
}

bool SdlAudio::IsPlaying(int voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return false;
    return mixerOpen_ ? Mix_Playing(channel) != 0 : Now() < silentEnds_[size_t(channel)];
}

void SdlAudio::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (mixerOpen_)
        Mix_HaltChannel(channel);
    else
        silentEnds_[size_t(channel)] = 0;
}

}  // namespace platform
