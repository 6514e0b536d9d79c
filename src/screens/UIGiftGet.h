#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine
class UIAlert;

// The reward panel of an opened gift: one magic wand, doubled by watching a rewarded video.
class UIGiftGet : public engine::Behaviour {
  public:
    engine::Animator* anim = nullptr;
    engine::Button* uiWatch = nullptr;
    engine::Label* uiNumber = nullptr;
    UIAlert* uiAlert = nullptr;  // says when no video is ready

    void Awake() override;

    void Show();
    bool IsShow() const { return gameObject().activeSelf(); }
    // Collects the reward: tells the wand button and the win screen, then shrinks away.
    void Close();
    void OnCollectClick() { Close(); }
    void OnWatchClick();

  private:
    // The doubled reward: counted and granted at once, shown growing to "+2" after a moment.
    void OnVideoFinished();
    engine::Routine DoItemAdd();
    engine::Routine DoHide();
};
