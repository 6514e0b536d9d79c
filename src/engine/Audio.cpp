/*
 * Plays sounds through the platform's audio device. A source remembers the voice of its latest
 * Play so that it can stop or query it, and loaded files are shared through a cache belonging to
 * the engine.
 */
#include "engine/Audio.h"

#include <unordered_map>

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {

namespace {

// Clips one engine has loaded, by file path; unreadable files are remembered as nullptr.
struct AudioClipCache : EngineService {
    std::unordered_map<std::string, AudioClipPtr> clips;
};

AudioDevice& Device() {
    return Engine::Get().platform().audio();
}

}  // namespace

void AudioSource::Play() {
    if (!clip) return;
    // voice_ holds a single number, so the old voice must be stopped before its number is
    // overwritten.
    Stop();
    voice_ = Device().Play(*clip, volume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    // The voice is not kept, so Stop and isPlaying do not cover one-shots, and several may
    // overlap.
    if (oneShot) Device().Play(*oneShot, volume * volumeScale);
}

void AudioSource::Stop() {
    if (voice_ < 0) return;
    // Destroying the component also leads here, so having no engine is accepted.
    if (Engine* engine = Engine::TryGet()) engine->platform().audio().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && Device().IsPlaying(voice_);
}

AudioClipPtr LoadAudioClip(const std::string& filePath) {
    auto& clips = Engine::Get().Service<AudioClipCache>().clips;
    // The entry starts as nullptr and stays so when loading fails, so an unreadable file is
    // neither tried nor logged again.
    auto [it, added] = clips.try_emplace(filePath);
    if (added) {
        it->second = Device().LoadClip(filePath);
        if (!it->second) Debug::LogWarning("Audio: cannot read clip '" + filePath + "'");
    }
    return it->second;
}

}  // namespace engine
