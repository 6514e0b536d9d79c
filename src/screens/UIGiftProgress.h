#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {
class ClipAnimation;
class GameObject;
class Label;
}  // namespace engine
class UIGiftGet;

// The gift bar of the win screen: each win fills one step over animDuration; a full bar opens the
// gift box, grants a magic wand and shows the reward panel. The progress lives in DataStatistics.
class UIGiftProgress : public engine::Behaviour {
  public:
    static constexpr const char* kOpenClip = "AM_Gift_Open";

    engine::Label* uiProgressNumber = nullptr;
    engine::GameObject* uiBar = nullptr;
    engine::ClipAnimation* anim = nullptr;
    UIGiftGet* uiGift = nullptr;
    engine::GameObject* uiCheck = nullptr;
    bool isActive = false;
    int levelScore1 = 10;
    int levelScore2 = 25;
    float totalWidth = 450;
    float targetWidth = 0;
    float curWidth = 0;
    float startWidth = 0;
    float animDuration = 0.8f;
    double startTime = 0;

    void Awake() override;
    void Update() override;

    void Show();
    void StartProgress();
    void SetProgress();
    void UpdateText(int progress, int total);
    // Wins a gift takes: 2 up to levelScore1 wins counted, 3 up to levelScore2, 7 above.
    int GetTotalProgress() const;
    // Holds the box closed.
    void ResetGiftBox();
    void SetBoxChecked();
    void Hide();

  private:
    // The bar has reached its target.
    void OnProgressDone();
    engine::Routine DoShowGift();
};
