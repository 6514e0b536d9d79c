/*
 * Configures TweenAnimation components from JSON and drives the resulting tweens by id, checking
 * the object's transform and the alpha of its CanvasGroup. Several tweens may share an id, and a
 * call by id then acts on all of them: "In" scales and fades together. The fixture builds
 * everything before a test begins, so the tests only issue commands and step frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/TemplateProperties.h"
#include "engine/TweenAnimation.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

struct TweenAnimationTest : ::testing::Test {
    GameHarness h;
    GameObject* object = GameObject::Create("dialog");
    // Comes before anim, whose fade tweens act on this group's alpha. The members are initialised
    // in the order in which they are declared.
    CanvasGroup* group = object->AddComponent<CanvasGroup>();
    TweenAnimation* anim = Make(R"({"tweens": [
        {"id": "In", "kind": "scale", "from": [0.8, 0.8], "to": 1, "duration": 0.25, "ease": "OutBack"},
        {"id": "In", "kind": "fade", "from": 0, "to": 1, "duration": 0.1},
        {"id": "Out", "kind": "fade", "to": 0, "duration": 0.2, "delay": 0.1},
        {"id": "Pulse", "kind": "localMove", "to": [0, 10], "duration": 0.1, "loops": -1, "loopType": "Yoyo",
         "relative": true, "autoPlay": true},
        {"id": "Bad", "kind": "spin", "duration": 1}
    ]})");

    TweenAnimation* Make(const char* text) {
        auto* a = object->AddComponent<TweenAnimation>();
        const auto json = nlohmann::ordered_json::parse(text);
        a->Configure(TemplateProperties(json));
        return a;
    }
};

TEST_F(TweenAnimationTest, TweensFromATemplateAreControlledById) {
    EXPECT_TRUE(anim->Has("In"));
    // An unknown kind drops only its own entry and leaves a log line naming it; the entries around
    // it still load.
    EXPECT_FALSE(anim->Has("Bad"));
    EXPECT_FLOAT_EQ(anim->Duration("In"), 0.25f);
    // The duration includes the delay: 0.1 + 0.2 s.
    EXPECT_FLOAT_EQ(anim->Duration("Out"), 0.3f);
    EXPECT_TRUE(h.LogContains("spin"));

    int shown = 0;
    anim->OnComplete("In", [&] { ++shown; });
    anim->Restart("In");
    // Restart applies the "from" value at once, before any frame runs. The two given numbers set x
    // and y and leave z at 1.
    EXPECT_EQ(object->transform().localScale(), (Vector3{0.8f, 0.8f, 1}));
    h.Step(1);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_LT(object->transform().localScale().x, 1.0f);
    h.Step(14);
    EXPECT_EQ(object->transform().localScale(), Vector3::one());
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(shown, 2);  // one per "In" tween

    int hidden = 0;
    anim->OnComplete("Out", [&] { ++hidden; });
    anim->Restart("Out");
    h.Step(5);
    EXPECT_EQ(group->alpha, 1.0f);  // still in its delay
    // 17 frames are 0.283 s, just short of 0.3 s; the eighteenth completes the tween.
    h.Step(12);
    EXPECT_EQ(hidden, 0);
    h.Step(1);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(TweenAnimationTest, CompleteAndPlayBackwardsByIdAndAutoPlay) {
    // Nothing has played "In" yet, so this jumps straight to the end values, from which the
    // backward run then starts.
    anim->Complete("In");
    EXPECT_EQ(object->transform().localScale(), Vector3::one());
    anim->PlayBackwards("In");
    h.Step(15);
    EXPECT_EQ(object->transform().localScale(), (Vector3{0.8f, 0.8f, 1}));
    EXPECT_EQ(group->alpha, 0.0f);
    // The pulse started on its own and keeps going.
    EXPECT_GT(object->transform().localPosition().y, 0.0f);
    anim->PlayForward("In");
    h.Step(15);
    EXPECT_EQ(object->transform().localScale(), Vector3::one());
}

}  // namespace
