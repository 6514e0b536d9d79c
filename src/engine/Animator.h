#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/ClipPlayer.h"

namespace engine {

// A player of named states, one current at a time, entered by name. A Once or ClampForever state
// holds its last pose at its end (normalized time 1) and then enters its `next` state, if any.
// The speed of the animator scales every state's own speed; 0 holds the pose. Template properties:
//   {"states": [{"name": "GetGift", "clip": "GiftGet", "next": "Idle", "speed": 1}],
//    "defaultState": "Idle"}
// naming clips of the ClipLibrary; without a default state the first one is entered on start.
class Animator : public ClipPlayer {
  public:
    struct StateInfo {
        std::string_view name;  // empty when no state is current
        float normalizedTime = 0;
        float length = 0;
        float speed = 0;
        bool IsName(std::string_view n) const { return !name.empty() && name == n; }
    };

    void Configure(const TemplateProperties& properties) override;
    void Start() override;

    AnimationState& AddState(std::string name, ClipPtr clip, std::string next = {});
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    // Enters the state at this normalized time, also when it is current already; the events
    // before that time do not fire.
    void Play(std::string_view state, float normalizedTime = 0);
    void SetSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }
    // A current state that plays at a speed other than 0.
    bool isPlaying() const override;
    StateInfo GetCurrentState() const;
    bool HasState(std::string_view name) const { return Find(name) != nullptr; }

  protected:
    void Advance(float deltaTime) override;

  private:
    struct Entry {
        std::unique_ptr<AnimationState> state;
        std::string next;
    };
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> states_;
    AnimationState* current_ = nullptr;
    std::string defaultState_;
    float speed_ = 1;
};

}  // namespace engine
