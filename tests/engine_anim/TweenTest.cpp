/*
 * Checks the timing, callbacks, loops and lifetime of tweens and sequences, and the shape of the
 * easing curves. The tests create tweens on one object, step the harness in frames of 1/60 s and
 * compare the transform and a log that the callbacks write. Many step to the frame just before an
 * expected event and then once more, which pins the event to one exact frame. Tweens remove
 * themselves when they complete unless SetAutoKill(false) keeps them for another run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

struct TweenTest : ::testing::Test {
    GameHarness h;
    GameObject* object = GameObject::Create("object");
    Transform& t = object->transform();
    std::vector<std::string> log;

    Tween::Callback Note(std::string text) {
        // Copies the text but reaches the log through this, so the callback must not outlive the
        // fixture.
        return [this, text] { log.push_back(text); };
    }
    // Returns the tween itself, so that it can be labelled inside the call that appends it to a
    // sequence.
    TweenPtr Noted(TweenPtr tween, std::string text) {
        tween->OnComplete(Note(std::move(text)));
        return tween;
    }
};

struct TimingCase {
    float duration;
    float delay;
    int frames;  // the frame, counted from the first after the start, that reaches the end
};

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, ReachesTheEndExactlyInTheFirstFrameThatCoversItAndCompletesOnce) {
    const auto [duration, delay, frames] = GetParam();
    // Neither 100.3 nor -7.1 has an exact float form. Comparing them exactly below demands that
    // the last frame sets the target itself, not an interpolated value close to it.
    const Vector3 end{100.3f, -7.1f, 0};
    std::vector<Vector3> atCompletion;
    DOLocalMove(t, end, duration)->SetDelay(delay).SetEase(Ease::OutBack).OnComplete([&] {
        atCompletion.push_back(t.localPosition());
    });
    h.Step(frames - 1);
    EXPECT_TRUE(atCompletion.empty());
    EXPECT_NE(t.localPosition(), end);
    h.Step(1);
    ASSERT_EQ(atCompletion.size(), 1u);
    EXPECT_EQ(atCompletion[0], end);
    h.Step(10);
    EXPECT_EQ(atCompletion.size(), 1u);
    EXPECT_EQ(t.localPosition(), end);
    // The completed tween has also left the manager, as auto-kill is on by default.
    EXPECT_EQ(TweenManager::Get().Count(), 0u);
}

// The frame count is (duration + delay) * 60, rounded up: 0.21 s is 12.6 frames and so ends in the
// 13th. A tween of zero length still needs one frame to complete.
INSTANTIATE_TEST_SUITE_P(Durations, TweenTiming,
                         ::testing::Values(TimingCase{0.2f, 0, 12}, TimingCase{0.5f, 0, 30},
                                           TimingCase{0.21f, 0, 13}, TimingCase{0.1f, 0.1f, 12},
                                           TimingCase{0.25f, 0.3f, 33}, TimingCase{0, 0, 1}));

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::OutBack, Ease::InBack, Ease::OutBounce, Ease::OutElastic,
                   Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
        EXPECT_EQ(Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Evaluate(e, 1), 1.0f);
        // Just before the end each curve must already be close to 1, so that the exact end value
        // causes no visible jump.
        EXPECT_NEAR(Evaluate(e, 0.999f), 1.0f, 0.02f);
    }
    // 0.5 squared is 0.25, and 1 - 0.5 cubed is 0.875. OutBack is expected to overshoot, so
    // callers cannot rely on results staying within 0 to 1.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(ParseEase("InOutSine", parsed));
    EXPECT_EQ(parsed, Ease::InOutSine);
    EXPECT_FALSE(ParseEase("Sideways", parsed));
}

TEST_F(TweenTest, RestartWithANewDelayGoesBackToTheStartAtOnce) {
    auto tween = DOLocalMove(t, {50, 0, 0}, 0.2f);
    tween->SetAutoKill(false).OnComplete(Note("done"));
    h.Step(12);
    ASSERT_EQ(log.size(), 1u);
    // The new delay replaces the old one and runs before the 0.2 s of movement, so completion
    // comes after 0.3 s, in frame 18. The position goes back to the start without waiting for the
    // delay.
    tween->Restart(true, 0.1f);
    EXPECT_EQ(t.localPosition(), Vector3{});
    h.Step(17);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(tween->Delay(), 0.1f);
    h.Step(1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(t.localPosition(), (Vector3{50, 0, 0}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndCompletesOnce) {
    auto tween = DOScale(t, {2, 2, 2}, 1);
    tween->SetDelay(0.5f).OnComplete(Note("done"));
    h.Step(3);
    // Three frames are 0.05 s, still inside the 0.5 s delay, which Complete skips along with the
    // rest.
    tween->Complete();
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
    // The tween is already finished, so neither a second Complete nor Kill with completion may run
    // the callback again.
    tween->Complete();
    tween->Kill(true);
    h.Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStartAndRewindsWithoutCompleting) {
    t.SetLocalPosition({10, 0, 0});
    auto tween = DOLocalMove(t, {30, 0, 0}, 0.2f);
    // Without SetAutoKill(false) the tween would be gone after its first run and could not be
    // played backwards.
    tween->SetAutoKill(false).SetEase(Ease::InOutCubic).OnComplete(Note("complete")).OnRewind(Note("rewind"));
    h.Step(12);
    tween->PlayBackwards();
    h.Step(11);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_NE(t.localPosition(), (Vector3{10, 0, 0}));
    h.Step(1);
    EXPECT_EQ(t.localPosition(), (Vector3{10, 0, 0}));
    // Reaching the start in reverse reports a rewind only; "complete" belongs to the forward
    // direction.
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "rewind"}));
    EXPECT_FALSE(tween->IsPlaying());
    tween->PlayForward();
    h.Step(12);
    EXPECT_EQ(t.localPosition(), (Vector3{30, 0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "rewind", "complete"}));
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    float restart = 0, yoyo = 0;
    DOTo<float>([&] { return restart; }, [&](const float& v) { restart = v; }, 1, 0.1f)->SetLoops(3);
    DOTo<float>([&] { return yoyo; }, [&](const float& v) { yoyo = v; }, 1, 0.1f)
        ->SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("yoyo"));
    // Six frames are one 0.1 s pass. The yoyo is at its top there, back at 0 after 12 frames, and
    // the three restarting loops end at 1 after 18.
    h.Step(6);
    EXPECT_NEAR(yoyo, 1.0f, 1e-4f);
    h.Step(5);
    EXPECT_GT(yoyo, 0.0f);
    h.Step(1);
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_EQ(log.size(), 1u);
    h.Step(6);
    EXPECT_EQ(restart, 1.0f);
}

TEST_F(TweenTest, FromAndRelativeWorkOffTheCurrentValue) {
    t.SetLocalPosition({5, 5, 0});
    // From swaps the ends: the scale runs from 0.5 to its current 1. After one of six frames it is
    // about 0.58, hence the limit of 0.6 below.
    DOScale(t, {0.5f, 0.5f, 0.5f}, 0.1f)->From().SetEase(Ease::Linear);
    // The target is an offset from the current position: 5 + 10 = 15 on x, with y left at 5.
    DOLocalMove(t, {10, 0, 0}, 0.1f)->SetRelative();
    h.Step(1);
    EXPECT_LT(t.localScale().x, 0.6f);
    h.Step(5);
    EXPECT_EQ(t.localScale(), Vector3::one());
    EXPECT_EQ(t.localPosition(), (Vector3{15, 5, 0}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, unscaled = 0;
    DOTo<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1, 0.1f);
    DOTo<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1, 0.1f)
        ->SetUnscaledTime(true);
    Time::SetTimeScale(0);
    h.Step(6);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

// Both cases reach the 0.4 s end of the sequence: 24 normal frames, or one frame that covers 40 /
// 60 = 0.67 s. The order of events must not depend on the size of a frame.
struct SequenceCase {
    float timeScale;
    int frames;
};

class SequenceOrder : public TweenTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceOrder, RunsMembersByStartTimeAndCompletesAfterTheLast) {
    auto seq = DOSequence();
    // On the timeline, moveX takes 0 to 0.2 s with scale joined at 0, and "inserted" sits at 0.15
    // s. moveY runs from 0.2 to 0.3 s, and the interval puts the callback at 0.4 s. Each member
    // logs at its own end, so scale comes first, at 0.1 s.
    seq->Append(Noted(DOLocalMove(t, {100, 0, 0}, 0.2f), "moveX"))
        .Join(Noted(DOScale(t, {2, 2, 2}, 0.1f), "scale"))
        .InsertCallback(0.15f, Note("inserted"))
        .Append(Noted(DOLocalMove(t, {100, 50, 0}, 0.1f), "moveY"))
        .AppendInterval(0.1f)
        .AppendCallback(Note("callback"));
    seq->OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 0.4f);
    Time::SetTimeScale(GetParam().timeScale);
    h.Step(GetParam().frames - 1);
    // The one-frame case has run no frame here, so the log is empty and back() must not be called
    // on it.
    EXPECT_TRUE(log.empty() || log.back() != "done");
    h.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"scale", "inserted", "moveX", "moveY", "callback", "done"}));
    EXPECT_EQ(t.localPosition(), (Vector3{100, 50, 0}));
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
    h.Step(3);
    EXPECT_EQ(log.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, SequenceOrder,
                         ::testing::Values(SequenceCase{1, 24}, SequenceCase{40, 1}));

TEST_F(TweenTest, SecondMoveOfASequenceStartsWhereTheFirstEnded) {
    auto seq = DOSequence();
    seq->Append(DOLocalMove(t, {100, 0, 0}, 0.1f)).Append(DOLocalMove(t, {100, 60, 0}, 0.1f));
    h.Step(9);
    // Nine frames are 0.15 s, halfway through the second move. x is exactly 100 only if that move
    // took its start from the end of the first, not from the position at the time it was created.
    EXPECT_EQ(t.localPosition().x, 100.0f);
    EXPECT_GT(t.localPosition().y, 0.0f);
}

TEST_F(TweenTest, KillByIdAndByTarget) {
    GameObject* other = GameObject::Create("other");
    DOLocalMove(t, {1, 0, 0}, 0.1f)->SetId("a").OnComplete(Note("a1"));
    DOScale(other->transform(), {2, 2, 2}, 0.1f)->SetId("a").OnComplete(Note("a2"));
    DOScale(t, {3, 3, 3}, 0.1f)->SetId("b").OnComplete(Note("b"));
    DOLocalMove(other->transform(), {1, 0, 0}, 0.1f)->OnComplete(Note("other"));
    // A plain kill runs no completion callback, so neither "a1" nor "a2" shows up in the log.
    EXPECT_EQ(TweenManager::Kill("a"), 2);
    EXPECT_TRUE(TweenManager::IsTweening(*other));
    // Killing with true completes the tween at once, which is why "other" is logged before "b".
    // Only one is left on this target, as its scale tween went with id "a".
    EXPECT_EQ(TweenManager::Kill(*other, true), 1);
    EXPECT_FALSE(TweenManager::IsTweening(*other));
    h.Step(6);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "b"}));
    EXPECT_EQ(t.localPosition(), Vector3{});
}

TEST_F(TweenTest, TweenOnADestroyedTargetIsDroppedSilently) {
    int updates = 0;
    DOLocalMove(t, {10, 0, 0}, 0.2f)->OnUpdate([&] { ++updates; }).OnComplete(Note("done"));
    auto seq = DOSequence();
    seq->Append(Noted(DOScale(t, {2, 2, 2}, 0.1f), "member"));
    seq->OnComplete(Note("sequence"));
    h.Step(2);
    EXPECT_TRUE(TweenManager::IsTweening(*object));
    GameObject::Destroy(object);
    h.Step(1);
    // Both updates came before the destruction; the tween does not touch its target afterwards.
    EXPECT_EQ(updates, 2);
    h.Step(12);
    // The sequence has no target of its own, so it runs to its end and completes, while the
    // callback of its dropped member stays silent.
    EXPECT_EQ(log, std::vector<std::string>{"sequence"});
    EXPECT_EQ(TweenManager::Get().Count(), 0u);
}

TEST_F(TweenTest, KillAndCreateFromInsideCallbacksAreSafe) {
    TweenPtr second;
    float late = 0;
    auto first = DOLocalMove(t, {10, 0, 0}, 0.2f);
    // Captures by reference, because second is assigned only further down and a copy of first
    // would make the tween own itself.
    first->OnUpdate([&] {
        first->Kill();
        second->Kill();
        // Adds a tween while the manager is in the middle of updating the existing ones.
        DOTo<float>([&] { return late; }, [&](const float& v) { late = v; }, 1, 0.05f)
            ->OnComplete(Note("late"));
    });
    first->OnComplete(Note("first"));
    second = DOScale(t, {2, 2, 2}, 0.2f);
    second->OnComplete(Note("second"));
    h.Step(3);
    EXPECT_EQ(log, std::vector<std::string>{});
    h.Step(1);  // made in frame 1's animation phase, the tween runs three frames from frame 2
    EXPECT_EQ(log, std::vector<std::string>{"late"});
    // second is killed from the update of first, before its own turn in that frame, so the scale
    // is never written.
    EXPECT_EQ(t.localScale(), Vector3::one());
}

}  // namespace
