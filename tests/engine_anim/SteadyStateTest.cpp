/*
 * Counts heap allocations by replacing the global operator new, then checks that frames with
 * running tweens, a sequence, a clip and an animator allocate no more than the same number of
 * frames without them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "GameHarness.h"
#include "engine/Animator.h"
#include "engine/ClipAnimation.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/TweenAnimation.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    // Relaxed order is enough, as only the number matters and no other data is published through
    // it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so at least one byte is
    // requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

long AllocationsOver(testing_support::GameHarness& h, int frames) {
    const long before = allocations.load();
    h.Step(frames);
    return allocations.load() - before;
}

TEST(SteadyState, RunningTweensAndClipsAllocateNothingPerFrame) {
    testing_support::GameHarness h;
    // Warm-up frames, so that buffers which grow on first use do not count towards the baseline.
    // The animated objects get the same below.
    h.Step(10);
    const long baseline = AllocationsOver(h, 60);

    GameObject* object = GameObject::Create("animated");
    Transform& t = object->transform();
    int updates = 0;
    // Loops without end, so that the tween is still running throughout the measured frames.
    DOLocalMove(t, {0, 10, 0}, 0.3f)->SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
    auto seq = DOSequence();
    seq->Append(DOScale(t, {2, 2, 2}, 0.1f)).AppendCallback([&updates] { ++updates; }).SetLoops(-1);
    DOInterval(5)->SetAutoKill(false).Pause();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 0.25f;
    clip->wrapMode = WrapMode::Loop;
    clip->pose = [](GameObject& o, float n) { o.transform().SetLocalRotation(n * 360); };
    clip->AddEvent(0.1f, [&updates](GameObject&) { ++updates; });
    auto* anim = object->AddComponent<ClipAnimation>();
    anim->AddClip(clip, "spin");
    anim->Play("spin");
    object->AddComponent<Animator>()->AddState("spin", clip);
    h.Step(10);

    EXPECT_EQ(AllocationsOver(h, 60), baseline);
    // Guards against an empty pass: equal counts would prove nothing if the animations had not
    // run.
    EXPECT_GT(updates, 60);
}

}  // namespace
