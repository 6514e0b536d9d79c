/*
 * Runs named states one at a time: entering a state ends the previous one, places the new head and
 * begins it, and the animation phase steps the current state until it ends and hands over to its
 * follow-up. States live behind owning pointers, so current_ and the references AddState returns
 * stay valid while the list grows.
 */
#include "engine/Animator.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/TemplateProperties.h"

namespace engine {

void Animator::Configure(const TemplateProperties& properties) {
    defaultState_ = properties.GetString("defaultState", defaultState_);
    const auto& list = properties.Raw("states");
    if (!list.is_array()) return;
    for (const auto& element : list) {
        TemplateProperties item(element);
        const std::string clipName = item.GetString("clip");
        ClipPtr clip = ClipLibrary::Get().Find(clipName);
        if (!clip) {
            Debug::LogWarning("Animator: no clip named \"" + clipName + "\"");
            continue;
        }
        // The follow-up name is not looked up until this state ends, so it may name a state listed
        // later.
        AnimationState& state =
            AddState(item.GetString("name", clipName), std::move(clip), item.GetString("next"));
        state.speed = item.GetFloat("speed", state.speed);
    }
}

void Animator::Start() {
    // A state entered before Start takes precedence over the default one.
    if (current_ || states_.empty()) return;
    Play(defaultState_.empty() ? states_.front().state->name() : defaultState_);
}

AnimationState& Animator::AddState(std::string name, ClipPtr clip, std::string next) {
    states_.push_back(
        Entry{std::make_unique<AnimationState>(std::move(name), std::move(clip)), std::move(next)});
    return *states_.back().state;
}

const Animator::Entry* Animator::Find(std::string_view name) const {
    // With duplicate names the state added first is found.
    for (const auto& entry : states_)
        if (entry.state->name() == name) return &entry;
    return nullptr;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const Entry* entry = Find(name);
    if (!entry) {
        Debug::LogWarning("Animator: " + gameObject().name() + " has no state \"" + std::string(name) + "\"");
        return;
    }
    if (current_ && current_ != entry->state.get()) current_->End();
    current_ = entry->state.get();
    // Placing the head marks it fresh, so an event exactly at the entry time fires. It also
    // changes the generation, so re-entering the current state from one of its own events
    // interrupts the step under way.
    current_->SetNormalizedTime(normalizedTime);
    current_->Begin();
}

Animator::StateInfo Animator::GetCurrentState() const {
    if (!current_) return {};
    return {current_->name(), current_->normalizedTime(), current_->length(), current_->speed * speed_};
}

bool Animator::isPlaying() const {
    return current_ && current_->playing() && speed_ != 0 && current_->speed != 0;
}

void Animator::Advance(float deltaTime) {
    AnimationState* state = current_;
    if (!state || !state->playing_) return;
    // An interrupted step leaves here too; otherwise a state that an event has just restarted
    // would be ended at once.
    if (state->Step(gameObject(), deltaTime * speed_) != AnimationState::Advance::Ended) return;
    // Ending keeps the time and current_, so without a follow-up the finished state is still
    // reported, at normalized time 1 after forward play.
    state->End();
    const Entry* entry = Find(state->name());
    if (entry && !entry->next.empty()) Play(entry->next);
}

}  // namespace engine
