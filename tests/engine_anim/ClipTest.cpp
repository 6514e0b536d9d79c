/*
 * Plays clips with timed events through ClipAnimation and Animator and checks which events fire,
 * in what order, and where the pose ends up. The fixture's Clip method builds clips that write
 * into its events and pose, so a test steps the harness and then reads those two members. Steps
 * last 1/60 s, multiplied by the time scale where a test sets one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/Animator.h"
#include "engine/ClipAnimation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

struct ClipTest : ::testing::Test {
    GameHarness h;
    GameObject* object = GameObject::Create("card");
    std::vector<std::string> events;
    // Starts at -1, outside the 0 to 1 range that the clips report, so a clip that never posed is
    // told apart from one posed at its start.
    float pose = -1;

    ClipPtr Clip(std::string name, float length, WrapMode wrap,
                 std::vector<std::pair<float, std::string>> marks) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = std::move(name);
        clip->length = length;
        clip->wrapMode = wrap;
        // The pose function receives normalized time, not seconds: the end of a 0.2 s clip arrives
        // as 1.
        clip->pose = [this](GameObject&, float t) { pose = t; };
        // Each event copies its text, because marks is gone by the time the clip plays.
        for (auto& [time, text] : marks)
            clip->AddEvent(time, [this, text](GameObject&) { events.push_back(text); });
        return clip;
    }
};

// A case covers timeScale * frames / 60 seconds, so 15 frames at scale 1 and one frame at scale 15
// both cover 0.25 s and must give the same events.
struct PassCase {
    WrapMode wrap;
    float timeScale;
    int frames;
    std::vector<std::string> expected;
};

class ClipPasses : public ClipTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ClipPasses, EventsFireOncePerPassInTheOrderPassed) {
    const auto& c = GetParam();
    auto* anim = object->AddComponent<ClipAnimation>();
    // The marks are added out of time order on purpose: the events must fire by their time, not in
    // the order of adding.
    anim->AddClip(Clip("clip", 0.1f, c.wrap, {{0.08f, "b"}, {0, "start"}, {0.02f, "a"}, {0.1f, "end"}}));
    anim->Play("clip");
    Time::SetTimeScale(c.timeScale);
    h.Step(c.frames);
    EXPECT_EQ(events, c.expected);
}

// In the PingPong case 0.25 s is 0.1 s forward, 0.1 s back and 0.05 s forward again. The events at
// the turning points, "end" and "start", fire once per turn, not once for each direction.
INSTANTIATE_TEST_SUITE_P(
    WrapModes, ClipPasses,
    ::testing::Values(
        PassCase{WrapMode::Once, 1, 20, {"start", "a", "b", "end"}},
        PassCase{WrapMode::ClampForever, 20, 2, {"start", "a", "b", "end"}},
        // 0.25 s of a 0.1 s loop: two whole passes and half a third, in frames or in one jump.
        PassCase{WrapMode::Loop, 1, 15, {"start", "a", "b", "end", "start", "a", "b", "end", "start", "a"}},
        PassCase{WrapMode::Loop, 15, 1, {"start", "a", "b", "end", "start", "a", "b", "end", "start", "a"}},
        PassCase{WrapMode::PingPong, 15, 1, {"start", "a", "b", "end", "b", "a", "start", "a"}}));

TEST_F(ClipTest, OnceStopsRewindsAndPlaysAgainAfterRewind) {
    auto* anim = object->AddComponent<ClipAnimation>();
    anim->AddClip(Clip("shake", 0.2f, WrapMode::Once, {{0.1f, "mid"}, {0.2f, "stop"}}));
    anim->Play("shake");
    // 11 frames are 0.183 s, past "mid" but short of the end at 0.2 s, which the twelfth frame
    // reaches.
    h.Step(11);
    EXPECT_EQ(events, std::vector<std::string>{"mid"});
    EXPECT_TRUE(anim->IsPlaying("shake"));
    h.Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "stop"}));
    EXPECT_EQ(pose, 1.0f);
    EXPECT_FALSE(anim->IsPlaying("shake"));
    // The time goes back to 0 when a Once clip ends, while the object keeps the last pose, 1.
    EXPECT_EQ((*anim)["shake"]->time(), 0.0f);

    anim->Play("shake");
    h.Step(3);
    (*anim)["shake"]->speed = 2;
    anim->Rewind("shake");
    anim->Play("shake");  // already playing: continues from the rewound time
    // At speed 2 six frames cover the whole 0.2 s, so both events fire again from the rewound
    // start.
    h.Step(6);
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "stop", "mid", "stop"}));
}

TEST_F(ClipTest, SpeedZeroHoldsThePose) {
    auto* anim = object->AddComponent<ClipAnimation>();
    AnimationState& box = anim->AddClip(Clip("open", 0.5f, WrapMode::Once, {{0.25f, "open"}}));
    // 0.2 of 0.5 s is 0.1 s, ahead of the event at 0.25 s. Play starts from this time rather than
    // from 0, and speed 0 holds it there while the state still counts as playing.
    box.SetNormalizedTime(0.2f);
    box.speed = 0;
    anim->Play("open");
    h.Step(30);
    EXPECT_FLOAT_EQ(pose, 0.2f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(anim->IsPlaying("open"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ClipTest, AnimatorSwitchesStatesAndFollowsNext) {
    auto* animator = object->AddComponent<Animator>();
    animator->AddState("Idle", Clip("idle", 1, WrapMode::Loop, {}));
    animator->AddState("GetGift", Clip("gift", 0.2f, WrapMode::Once, {{0.05f, "early"}, {0.15f, "late"}}),
                       "Idle");
    h.Step(1);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Idle"));

    // Starts at 0.1 s of 0.2 s, so "early" at 0.05 s is skipped without firing. Six frames then
    // cover the remaining 0.1 s, after which the animator moves on to Idle.
    animator->Play("GetGift", 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentState().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentState().length, 0.2f);
    h.Step(6);
    EXPECT_EQ(events, std::vector<std::string>{"late"});
    EXPECT_TRUE(animator->GetCurrentState().IsName("Idle"));

    animator->Play("GetGift");
    // Four frames are 0.067 s, just past "early". The animator is then frozen, so "late" does not
    // come in the next 30 frames.
    h.Step(4);
    animator->SetSpeed(0);
    h.Step(30);
    EXPECT_EQ(events, (std::vector<std::string>{"late", "early"}));
    animator->SetSpeed(1);
    animator->Play("GetGift");  // playing again restarts it
    h.Step(12);
    EXPECT_EQ(events, (std::vector<std::string>{"late", "early", "early", "late"}));
}

TEST_F(ClipTest, AnEventThatDestroysTheObjectStopsThePass) {
    auto* anim = object->AddComponent<ClipAnimation>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "fatal";
    clip->length = 0.1f;
    clip->AddEvent(0.01f, [](GameObject& o) { GameObject::Destroy(&o); });
    clip->AddEvent(0.02f, [this](GameObject&) { events.push_back("after"); });
    anim->AddClip(clip);
    anim->Play("fatal");
    // One frame now covers 0.167 s, so both events fall into the same pass. The second must be
    // held back within that pass, although destruction itself waits until later.
    Time::SetTimeScale(10);
    h.Step(2);
    EXPECT_TRUE(events.empty());
}

}  // namespace
