#pragma once
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class ClipAnimation;
class Label;
}  // namespace engine

// An animated yes/no box: the answer goes to the callback, then the box plays its closing clip
// and hides. Template properties: "animation" (path of the child with the clip player, "" for the
// box itself), "aniOpenName", "aniCloseName" (clip state names).
class UIMessageBox : public engine::Behaviour {
  public:
    engine::Button* uiCancel = nullptr;
    engine::Button* uiConfirm = nullptr;
    engine::ClipAnimation* animation = nullptr;
    std::function<void(bool)> callback;
    std::string aniOpenName = "AM_MessageBox_Open";
    std::string aniCloseName = "AM_MessageBox_Close";
    engine::Label* uiText = nullptr;

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;

    // show: the text as given (no lookup), the opening clip, active; otherwise the close routine.
    void Show(bool show, const std::string& text, std::function<void(bool)> cb);
    bool IsShow() const;
    void OnConfirmBtn();
    void OnCancelBtn();

  protected:
    // Plays a clip state of the player from its start.
    virtual void PlayClip(const std::string& name);

  private:
    void Answer(bool yes);
    engine::Routine CloseRoutine();

    std::string animationPath_;
    engine::RoutineId closing_ = 0;
};
