/*
 * Runs a yes/no box from its opening clip until it hides. Show stores the callback, activates the
 * object, sets the text and plays the opening clip; a button press goes through Answer, which runs
 * the callback and starts CloseRoutine. They share closing_, the id of the running close: while it
 * is nonzero further answers are ignored, and a new Show stops that routine.
 */
#include "screens/UIMessageBox.h"

#include "engine/ClipAnimation.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/TemplateProperties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {
constexpr float kCloseSeconds = 0.25f;
}

void UIMessageBox::Configure(const engine::TemplateProperties& properties) {
    animationPath_ = properties.GetString("animation", animationPath_);
    aniOpenName = properties.GetString("aniOpenName", aniOpenName);
    aniCloseName = properties.GetString("aniCloseName", aniCloseName);
}

void UIMessageBox::Awake() {
    engine::GameObject& root = gameObject();
    uiText = engine::Bind<engine::Label>(root, "Panel/Text", "UIMessageBox");
    uiConfirm = engine::Bind<engine::Button>(root, "Panel/Confirm", "UIMessageBox");
    uiCancel = engine::Bind<engine::Button>(root, "Panel/Cancel", "UIMessageBox");
    if (uiConfirm) uiConfirm->onClick.AddListener([this] { OnConfirmBtn(); });
    if (uiCancel) uiCancel->onClick.AddListener([this] { OnCancelBtn(); });
    // With an empty path the bind is tried only if the box itself carries a player; otherwise
    // animation stays null.
    if (!animationPath_.empty() || root.GetComponent<engine::ClipAnimation>())
        animation = engine::Bind<engine::ClipAnimation>(root, animationPath_, "UIMessageBox");
}

void UIMessageBox::Show(bool show, const std::string& text, std::function<void(bool)> cb) {
    // Replaced on hiding too, so Show(false, ...) drops the former callback without calling it.
    callback = std::move(cb);
    if (!show) {
        if (IsShow()) closing_ = StartCoroutine(CloseRoutine());
        return;
    }
    // A box shown again while it closes stays open.
    if (closing_) StopCoroutine(closing_);
    closing_ = 0;
    // Must come before the text and the clip, since Awake binds uiText and animation.
    gameObject().SetActive(true);  // wakes a box shown for the first time
    if (uiText) uiText->SetText(text);
    PlayClip(aniOpenName);
}

bool UIMessageBox::IsShow() const {
    return gameObject().activeSelf();
}

void UIMessageBox::OnConfirmBtn() {
    Answer(true);
}

void UIMessageBox::OnCancelBtn() {
    Answer(false);
}

void UIMessageBox::Answer(bool yes) {
    // One answer per showing: the buttons stay visible while the box closes.
    if (closing_ || !IsShow()) return;
    if (callback) callback(yes);
    closing_ = StartCoroutine(CloseRoutine());
}

engine::Routine UIMessageBox::CloseRoutine() {
    PlayClip(aniCloseName);
    // A fixed wait, not the clip's own length: a closing clip longer than 0.25 s is cut off when
    // the object goes inactive.
    co_await engine::Wait::Seconds(kCloseSeconds);
    closing_ = 0;
    gameObject().SetActive(false);
}

void UIMessageBox::PlayClip(const std::string& name) {
    if (!animation) {
        engine::Debug::LogError("UIMessageBox '" + gameObject().name() + "' has no clip player for " + name);
        return;
    }
    animation->Rewind(name);
    animation->Play(name);
}
