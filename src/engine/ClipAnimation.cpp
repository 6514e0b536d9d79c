/*
 * Plays named clip states: choosing one stops and rewinds the others that are playing and begins
 * it from wherever its head stands. The animation phase then steps what is playing, and a Once
 * state that ends is stopped and rewound. Rewinding moves the head without posing, which is why
 * the object keeps its last pose. Seeking and stopping also change a state's generation, so
 * calling them from an event interrupts that state's step.
 */
#include "engine/ClipAnimation.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/TemplateProperties.h"

namespace engine {

void ClipAnimation::Configure(const TemplateProperties& properties) {
    playAutomatically = properties.GetBool("playAutomatically", playAutomatically);
    const auto& names = properties.Raw("clips");
    if (!names.is_array()) return;
    for (const auto& name : names) {
        // Entries that are not strings are skipped without a warning.
        if (!name.is_string()) continue;
        if (ClipPtr clip = ClipLibrary::Get().Find(name.get<std::string>()))
            AddClip(std::move(clip));
        else
            Debug::LogWarning("ClipAnimation: no clip named \"" + name.get<std::string>() + "\"");
    }
}

void ClipAnimation::Start() {
    if (playAutomatically) Play();
}

AnimationState& ClipAnimation::AddClip(ClipPtr clip, std::string name) {
    if (name.empty()) name = clip->name;
    // Replacing keeps the state object, so references to it stay valid, along with its speed and
    // whether it is playing. The wrap mode is taken from the new clip and the time returns to 0.
    if (AnimationState* existing = (*this)[name]) {
        existing->clip_ = std::move(clip);
        existing->wrapMode = existing->clip_->wrapMode;
        existing->SetTime(0);
        return *existing;
    }
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
    return *states_.back();
}

bool ClipAnimation::Play() {
    // Returns false, without a warning, when no clip has been added.
    return !states_.empty() && Play(states_.front()->name());
}

bool ClipAnimation::Play(std::string_view name) {
    AnimationState* state = (*this)[name];
    if (!state) {
        Debug::LogWarning("ClipAnimation: " + gameObject().name() + " has no state \"" + std::string(name) +
                          "\"");
        return false;
    }
    for (auto& other : states_) {
        // States that are not playing keep their time, so a head placed in advance is still there
        // when that state is played.
        if (other.get() == state || !other->playing_) continue;
        other->End();
        other->SetTime(0);
    }
    // Beginning a state again would mark its head fresh and could fire an event at that point
    // twice, so one already playing simply continues.
    if (!state->playing_) state->Begin();
    return true;
}

void ClipAnimation::Stop() {
    for (auto& state : states_) {
        state->End();
        state->SetTime(0);
    }
}

void ClipAnimation::Stop(std::string_view name) {
    if (AnimationState* state = (*this)[name]) {
        state->End();
        state->SetTime(0);
    }
}

void ClipAnimation::Rewind() {
    for (auto& state : states_) state->SetTime(0);
}

void ClipAnimation::Rewind(std::string_view name) {
    if (AnimationState* state = (*this)[name]) state->SetTime(0);
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    const AnimationState* state = (*this)[name];
    return state && state->playing_;
}

bool ClipAnimation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

AnimationState* ClipAnimation::operator[](std::string_view name) const {
    for (const auto& state : states_)
        if (state->name() == name) return state.get();
    return nullptr;
}

void ClipAnimation::Sample() {
    // If several states are playing, they pose in the order added, so a later one overwrites what
    // it shares with an earlier one.
    for (auto& state : states_)
        if (state->playing_) state->Sample(gameObject());
}

void ClipAnimation::Advance(float deltaTime) {
    // An event may play another state: states are visited by index and only while playing.
    for (size_t i = 0; i < states_.size(); ++i) {
        // The reference is to the state itself, not to its slot in the vector, so it survives an
        // event that adds a clip.
        AnimationState& state = *states_[i];
        if (!state.playing_) continue;
        // ClampForever also reports Ended but stays playing to hold its end. An interrupted state
        // is left as the event set it.
        if (state.Step(gameObject(), deltaTime) == AnimationState::Advance::Ended &&
            state.wrapMode == WrapMode::Once) {
            state.End();
            state.SetTime(0);
        }
    }
}

}  // namespace engine
