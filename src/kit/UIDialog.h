#pragma once
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace VantorSDK {

// Instantiates the template "Prefabs/" + name (the bare name of `type` when name is empty) under
// parent, at the parent's origin, unit scale and a zero size delta. nullptr when it is missing.
engine::GameObject* InstantiateDialog(engine::GameObject* parent, std::string name,
                                      const std::type_info& type);

enum class ReadyState { IDLE = 0, READY = 1, WILL_CLOSE = 2, HIDDEN = 3 };

// The kit's dialog base: Show and Close set a state that is acted on at once and, for a state set
// without update, in the next frame. Its callbacks stay set after they run.
class UIDialog : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    ReadyState state = ReadyState::IDLE;
    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback beforeCloseCallback;
    Callback afterCloseCallback;

    template <class T>
    static T* Create(engine::GameObject* parent, std::string name = {}) {
        engine::GameObject* made = InstantiateDialog(parent, std::move(name), typeid(T));
        return made ? engine::Bind<T>(*made, "", "VantorSDK::UIDialog::Create") : nullptr;
    }

    void Show();
    void Close();
    void ChangeReadyState(ReadyState st, bool isUpdate);
    void UpdateState();
    bool GetDialogActiveSelf() const { return gameObject().activeSelf(); }

    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}

    // Acts on a pending state; a subclass with a per-frame step of its own replaces this one.
    void Update() override;
};

}  // namespace VantorSDK
