#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/ClipPlayer.h"

namespace engine {

// A player of named clip states, one playing at a time. Play continues a state from its time
// (Rewind first to start over) and stops the others; a Once state that reaches its end stops
// and returns to time 0, keeping its last pose. Template properties:
//   {"clips": ["AM_Card_Shake", ...], "playAutomatically": false}
// naming clips of the ClipLibrary; the first clip is the default one.
class ClipAnimation : public ClipPlayer {
  public:
    bool playAutomatically = false;  // play the default clip on start

    void Configure(const TemplateProperties& properties) override;
    void Start() override;

    // Adds a state for the clip, named after it unless a name is given; the same name again
    // replaces that state's clip.
    AnimationState& AddClip(ClipPtr clip, std::string name = {});
    // The default clip's state.
    bool Play();
    bool Play(std::string_view name);
    // Stops every state (or one) and rewinds it to time 0.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const override;
    // The state of that name, or nullptr.
    AnimationState* operator[](std::string_view name) const;
    // States in the order added.
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }
    // The first clip added.
    ClipPtr clip() const { return states_.empty() ? nullptr : states_.front()->clip(); }
    // Poses the object at the current time of every playing state, firing nothing.
    void Sample();

  protected:
    void Advance(float deltaTime) override;

  private:
    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
