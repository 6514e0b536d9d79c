/*
 * Creates dialogs from templates and drives them through a small state machine. Show and Close set
 * a state and run UpdateState at once, which calls the hooks and callbacks in a fixed order and
 * settles in IDLE. Update picks up a state that was set without being run.
 */
#include "kit/UIDialog.h"

namespace VantorSDK {

engine::GameObject* InstantiateDialog(engine::GameObject* parent, std::string name,
                                      const std::type_info& type) {
    if (name.empty()) {
        name = engine::detail::ReadableTypeName(type);
        // Keeps the part after the last scope, so "VantorSDK::UIQuitWindow" becomes
        // "UIQuitWindow".
        if (auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    }
    engine::GameObject* made = engine::Templates::Instantiate("Prefabs/" + name, parent);
    if (!made) return nullptr;
    made->transform().SetLocalPosition({0, 0, 0});
    made->transform().SetLocalScale({1, 1, 1});
    made->transform().SetSizeDelta({0, 0});
    return made;
}

void UIDialog::Show() {
    if (state == ReadyState::READY) return;
    state = ReadyState::READY;
    UpdateState();
}

void UIDialog::Close() {
    if (state == ReadyState::WILL_CLOSE) return;
    state = ReadyState::WILL_CLOSE;
    UpdateState();
}

void UIDialog::ChangeReadyState(ReadyState st, bool isUpdate) {
    if (st == state) return;
    state = st;
    if (isUpdate) UpdateState();
}

void UIDialog::UpdateState() {
    switch (state) {
        case ReadyState::READY:
            if (beforeShowCallback) beforeShowCallback();
            // Runs before activation, so on a first showing the fields that a subclass binds in
            // Awake may still be null here.
            BeforeShow();
            gameObject().SetActive(true);
            // Back to IDLE before AfterShow, so that a Close called from that hook starts from a
            // settled state.
            ChangeReadyState(ReadyState::IDLE, true);
            AfterShow();
            if (afterShowCallback) afterShowCallback();
            break;
        case ReadyState::WILL_CLOSE:
            if (beforeCloseCallback) beforeCloseCallback();
            BeforeClose();
            // The nested call deactivates the object and returns to IDLE, so AfterClose and its
            // callback see a hidden dialog. AfterClose may destroy the object, hence its place
            // near the end.
            ChangeReadyState(ReadyState::HIDDEN, true);
            AfterClose();
            if (afterCloseCallback) afterCloseCallback();
            break;
        case ReadyState::HIDDEN:
            gameObject().SetActive(false);
            ChangeReadyState(ReadyState::IDLE, true);
            break;
        case ReadyState::IDLE:
            break;
    }
}

void UIDialog::Update() {
    if (state != ReadyState::IDLE) UpdateState();
}

}  // namespace VantorSDK
