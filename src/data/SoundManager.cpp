/*
 * Plays a sound effect by name unless the sound setting is 0. A coroutine loads the clip, then
 * plays it on the first idle source, adding one to the list when all are busy, so overlapping
 * sounds do not cut each other off.
 */
#include "data/SoundManager.h"

#include "data/GameSetting.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

void SoundManager::PlaySound(const std::string& fileName) {
    int setting = GameSetting::Instance()->sound;
    engine::Debug::Log("kelvry: sound setting = " + std::to_string(setting));
    if (setting == 0) return;
    StartCoroutine(PlayRoutine(defaultPath + fileName + ".wav"));
}

engine::Routine SoundManager::PlayRoutine(std::string path) {
    std::string filePath = engine::Application::streamingAssetsPath() + "/" + path;
    engine::Debug::Log("_PlaySound filePath = " + filePath);
    engine::AudioClipPtr clip = engine::LoadAudioClip(filePath);
    // Leaving before the search means a clip that fails to load adds no source.
    if (!clip) co_return;
    engine::AudioSource* source = nullptr;
    {
        std::lock_guard lock(sourcesLock_);
        for (auto* s : mAudioSourceList)
            if (!s->isPlaying()) {
                source = s;
                break;
            }
        if (!source) {
            source = gameObject().AddComponent<engine::AudioSource>();
            mAudioSourceList.push_back(source);
        }
    }
    source->clip = clip;
    source->volume = 1;
    source->Play();
}
