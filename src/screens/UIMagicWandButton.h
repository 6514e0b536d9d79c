#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class ClipAnimation;
class Label;
class Transform;
}  // namespace engine
class UIFetchMagicWand;
class UIMagicWand;

// The magic wand button of the bottom bar: shows the wand count ("+" with none), uses a wand or,
// with none, offers to fetch one, and nudges the player after 10 idle seconds. Template
// properties: "animTips", "animAdd" (clip names of its ClipAnimation).
class UIMagicWandButton : public engine::Behaviour {
  public:
    static constexpr float kIdleSeconds = 10;

    engine::Button* btnItem = nullptr;
    engine::Label* uiCountText = nullptr;
    UIMagicWand* wand = nullptr;
    UIFetchMagicWand* uiFetchMagicWand = nullptr;  // offered when no wand is left
    engine::Transform* uiCount = nullptr;
    engine::ClipAnimation* anim = nullptr;
    std::string animTips = "AM_MagicWand_Tips";
    std::string animAdd = "AM_MagicWand_Add";
    float animDuration = kIdleSeconds;
    float startTime = 0;  // game time

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // A positive num (wands added) leaves the text to PlayNumberEffect.
    void UpdateCount(int num);
    void resetCounter();
    void OnClick();
    void PlayNumberEffect();

  private:
    std::vector<std::pair<std::string, std::uint64_t>> listeners_;
};
