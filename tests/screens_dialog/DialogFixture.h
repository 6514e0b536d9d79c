/*
 * Supplies dialogs whose every step can be read back as text. Probe types override the hooks,
 * RecordCallbacks fills the callbacks, clips record when they start and a messenger listener
 * records the show broadcast; all of them append to one shared list. Tests build hidden dialogs
 * with Make, add clips or tweens, run frames through the harness and compare what Take returns. As
 * the list is in call order, a comparison checks the sequence as well as the steps.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/AnimationClip.h"
#include "engine/ClipAnimation.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/TweenAnimation.h"
#include "kit/UIDialog.h"
#include "screens/UIDialog.h"
#include "screens/UIFloatDialog.h"
#include "services/MessageDefine.h"

namespace dialog_test {

// What the dialogs did, as "<object>:<event>" lines.
inline std::vector<std::string> events;

// The object's name is the prefix, so dialogs in one test need different names to be told apart.
inline void Record(const engine::Behaviour& dialog, const std::string& what) {
    events.push_back(dialog.gameObject().name() + ":" + what);
}

// A dialog base that records its hooks.
template <class Base>
struct Logged : Base {
    // The overrides replace the base hooks and don't call them.
    void BeforeShow() override { Record(*this, "BeforeShow"); }
    void AfterShow() override { Record(*this, "AfterShow"); }
    void BeforeClose() override { Record(*this, "BeforeClose"); }
    void AfterClose() override { Record(*this, "AfterClose"); }
};
struct ProbeDialog : Logged<UIDialog> {};
struct ProbeFloat : Logged<UIFloatDialog> {};
struct ProbeKitDialog : Logged<VantorSDK::UIDialog> {};

// Sets every callback of a dialog to record itself.
template <class D>
void RecordCallbacks(D& dialog) {
    // Notes whether the object was still inactive, because the dialog bases differ in whether they
    // run this callback before or after activating it. The callbacks hold a reference to the
    // dialog, so they must not run after it is gone.
    dialog.beforeShowCallback = [&dialog] {
        Record(dialog,
               dialog.gameObject().activeSelf() ? "beforeShowCallback" : "beforeShowCallback(hidden)");
    };
    dialog.afterShowCallback = [&dialog] { Record(dialog, "afterShowCallback"); };
    dialog.beforeCloseCallback = [&dialog] { Record(dialog, "beforeCloseCallback"); };
    dialog.afterCloseCallback = [&dialog] { Record(dialog, "afterCloseCallback"); };
}

// A headless engine with an empty scene; dialogs are built in code, hidden.
class DialogTest : public ::testing::Test {
  protected:
    explicit DialogTest(testing_support::GameHarness::Options options = {}) : h(std::move(options)) {}

    void SetUp() override {
        // The list is global and outlives a test, so leftovers of the previous one have to go
        // first.
        events.clear();
        engine::Messenger::AddListener<engine::GameObject*>(
            MessageDefine::UI_DIALOG_SHOW,
            [](engine::GameObject* shown) { events.push_back(shown->name() + ":broadcast"); });
    }

    template <class T>
    T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent : root);
        // Added while the object is active and hidden only afterwards, so the dialog starts in the
        // state a first Show expects.
        T* dialog = object->AddComponent<T>();
        object->SetActive(false);
        return dialog;
    }

    // A clip player on a new child of `owner` with "<name>_in"/"<name>_out" states of `seconds`,
    // each recording "<child>:in"/"<child>:out" when it starts.
    engine::ClipAnimation* Player(engine::Behaviour& owner, const std::string& name, float seconds = 0.1f) {
        engine::GameObject* child = engine::GameObject::Create(name, &owner.gameObject());
        auto* player = child->AddComponent<engine::ClipAnimation>();
        for (const char* way : {"in", "out"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = name + "_" + way;
            clip->length = seconds;
            // The event sits at time 0, so it marks the start of a clip and not its end. The
            // captured pointer refers to a string literal and stays valid for as long as the clip
            // lives.
            clip->AddEvent(0, [way](engine::GameObject& o) { events.push_back(o.name() + ":" + way); });
            player->AddClip(clip);
        }
        return player;
    }

    // A tween component on the dialog with an "In" and an "Out" scale tween of `seconds`.
    static engine::TweenAnimation* Tweens(engine::Behaviour& dialog, float seconds) {
        auto* tweens = dialog.gameObject().AddComponent<engine::TweenAnimation>();
        for (const char* id : {"In", "Out"}) {
            engine::TweenDescription d;
            d.id = id;
            d.kind = engine::TweenDescription::Kind::Scale;
            // In grows from half to full size and Out runs back, so a local scale of 0.5 or 1
            // tells which end of which tween was reached.
            d.from = std::string(id) == "In" ? engine::Vector3{0.5f, 0.5f, 1} : engine::Vector3{1, 1, 1};
            d.to = std::string(id) == "In" ? engine::Vector3{1, 1, 1} : engine::Vector3{0.5f, 0.5f, 1};
            d.duration = seconds;
            tweens->Add(d);
        }
        return tweens;
    }

    // Hands over the lines and empties the list, so each comparison covers just what happened
    // since the last one.
    static std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Has to stay above root: members are built in order, and root's initializer already creates
    // an object in the harness's engine.
    testing_support::GameHarness h;
    engine::GameObject* root = engine::GameObject::Create("UI");
};

}  // namespace dialog_test
