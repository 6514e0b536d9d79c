/*
 * Runs coroutines on a Host component and checks in which frame each kind of wait resumes, what
 * stops a routine, and that a finished routine releases what it held. The routines leave their
 * traces in the host's frames and steps, and the tests compare those with frame numbers read from
 * Time. StartCoroutine runs a routine at once up to its first wait; after that it moves on only
 * when the harness steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

// A value a routine keeps while it waits, as a download keeps its request: the count of its
// owners shows a copy dropped twice.
using Token = std::shared_ptr<int>;

// The routines are members, so they reach frames, steps and flag through this. They may therefore
// resume only while the host exists.
struct Host : Behaviour {
    std::vector<std::int64_t> frames;
    int steps = 0;
    bool flag = false;

    Routine FrameWaits() {
        frames.push_back(Time::frameCount());
        co_await Wait::Frame();
        frames.push_back(Time::frameCount());
        co_await Wait::Frame();
        frames.push_back(Time::frameCount());
    }
    Routine SecondsWait(double s) {
        co_await Wait::Seconds(s);
        frames.push_back(Time::frameCount());
    }
    Routine UntilFlag() {
        // The predicate is a named local, so it lives in the coroutine frame for as long as the
        // wait polls it.
        auto flagSet = [this] { return flag; };
        co_await Wait::Until(flagSet);
        frames.push_back(Time::frameCount());
    }
    Routine Child() {
        ++steps;
        co_await Wait::Frame();
        ++steps;
    }
    Routine Parent() {
        co_await Child();
        frames.push_back(Time::frameCount());
    }
    Routine Forever() {
        for (;;) {
            ++steps;
            co_await Wait::Frame();
        }
    }
    Routine EndOfFrameWait() {
        co_await Wait::EndOfFrame();
        frames.push_back(Time::frameCount());
    }
    Routine FixedWait() {
        co_await Wait::FixedUpdate();
        frames.push_back(Time::frameCount());
    }

    // Each kind of wait with a Token held across it, written as the rule of Routine.h says.
    Routine KeepOverFrame(Token token) {
        co_await Wait::Frame();
        ++*token;
    }
    Routine KeepOverSeconds(Token token) {
        co_await Wait::Seconds(0.1);
        ++*token;
    }
    Routine KeepInPredicate(Token token) {
        // The predicate holds a second copy of the token, so the owner count at the end also
        // covers the copy kept by the wait.
        auto ready = [token, this] { return flag && *token == 0; };
        co_await Wait::Until(ready);
        ++*token;
    }
    Routine KeepOverFixedUpdate(Token token) {
        co_await Wait::FixedUpdate();
        ++*token;
    }
    Routine KeepOverEndOfFrame(Token token) {
        co_await Wait::EndOfFrame();
        ++*token;
    }
    Routine KeepInChild(Token token) {
        // The arguments are temporaries and the child suspends, so it has to work from its own
        // copies. The address has 8 + 40 = 48 characters, too long for the usual small-string
        // buffers, and so lives on the heap.
        co_await Fetch(WeakRef<Host>(this), "file:///" + std::string(40, 'x'), token);
    }
    Routine Fetch(WeakRef<Host> self, std::string address, Token token) {
        auto loaded = [self, token] {
            // The host is reached through the weak reference, which gives null once it is gone, so
            // the predicate can still be polled then.
            const Host* alive = self.get();
            return alive && alive->flag;
        };
        co_await Wait::Until(loaded);
        // The length check shows that the string came through the wait intact; otherwise the token
        // would stay at 0 and the test would fail.
        if (self && address.size() == 48) ++*token;
    }
};

struct RoutineTest : ::testing::Test {
    // Declared before host, because members are initialised in order and the object is created
    // within the running harness.
    GameHarness h;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, FrameWaitResumesOncePerFrame) {
    std::int64_t f = Time::frameCount();
    host->StartCoroutine(host->FrameWaits());
    ASSERT_EQ(host->frames.size(), 1u);  // ran at once up to its first wait
    h.Step(3);
    // The first entry comes from the start itself and the other two from one step each. The third
    // step adds nothing, as the routine has ended.
    EXPECT_EQ(host->frames, (std::vector<std::int64_t>{f, f + 1, f + 2}));
}

TEST_F(RoutineTest, ARoutineGivesBackWhatItHeldOverEachKindOfWait) {
    const struct {
        const char* what;
        Routine (Host::*routine)(Token);
    } kinds[] = {
        {"a frame", &Host::KeepOverFrame},
        {"seconds", &Host::KeepOverSeconds},
        {"a predicate holding a copy", &Host::KeepInPredicate},
        {"a fixed update", &Host::KeepOverFixedUpdate},
        {"the end of a frame", &Host::KeepOverEndOfFrame},
        {"a child routine called with temporaries", &Host::KeepInChild},
    };
    Host& target = *host;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // Cleared for each kind, so that the routines waiting on the flag cannot finish during the
        // first three steps.
        target.flag = false;
        Token token = std::make_shared<int>(0);
        target.StartCoroutine((target.*kind.routine)(token));
        h.Step(3);
        target.flag = true;
        EXPECT_TRUE(h.RunUntil([&] { return *token == 1; }, 60));
        h.Step();
        EXPECT_EQ(h.engine().routines().count(), 0u);
        // Only the local token may be left. A higher count means that a copy is still held
        // somewhere, a lower one that a copy was released twice.
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST_F(RoutineTest, SecondsWaitUsesGameTime) {
    std::int64_t f = Time::frameCount();
    host->StartCoroutine(host->SecondsWait(0.5));
    h.Step(60);
    ASSERT_EQ(host->frames.size(), 1u);
    // 0.5 s at 60 frames per second is 30 frames. The other 30 steps show that the routine does
    // not resume again.
    EXPECT_EQ(host->frames[0], f + 30);
}

TEST_F(RoutineTest, UntilWaitPollsEveryFrame) {
    host->StartCoroutine(host->UntilFlag());
    h.Step(5);
    EXPECT_TRUE(host->frames.empty());
    host->flag = true;
    h.Step();
    EXPECT_EQ(host->frames.size(), 1u);
}

TEST_F(RoutineTest, AwaitedRoutineFinishesFirst) {
    std::int64_t f = Time::frameCount();
    host->StartCoroutine(host->Parent());
    // Starting the parent also starts the child at once, up to the child's own wait.
    EXPECT_EQ(host->steps, 1);
    h.Step();
    EXPECT_EQ(host->steps, 2);
    // The child ends and the parent goes on in the same frame, so awaiting a routine costs no
    // extra frame.
    EXPECT_EQ(host->frames, (std::vector<std::int64_t>{f + 1}));
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateWaits) {
    host->StartCoroutine(host->EndOfFrameWait());
    std::int64_t f = Time::frameCount();
    h.Step();
    EXPECT_EQ(host->frames, (std::vector<std::int64_t>{f + 1}));
    host->frames.clear();
    host->StartCoroutine(host->FixedWait());
    h.Step(2);  // a 50 Hz step falls due within two 60 Hz frames
    EXPECT_EQ(host->frames.size(), 1u);
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedOrDestroyed) {
    host->StartCoroutine(host->Forever());
    h.Step(2);
    // One step came from the start and one from each of the two frames. Deactivation then holds
    // the count at 3.
    EXPECT_EQ(host->steps, 3);
    host->gameObject().SetActive(false);
    h.Step(2);
    EXPECT_EQ(host->steps, 3);
    host->gameObject().SetActive(true);
    host->StartCoroutine(host->Forever());
    GameObject::Destroy(&host->gameObject());
    h.Step(2);
    EXPECT_EQ(h.engine().routines().count(), 0u);
}

TEST_F(RoutineTest, ComponentDisableKeepsRoutinesRunning) {
    host->StartCoroutine(host->Forever());
    // Unlike deactivating the object, disabling the component leaves its routines running, so the
    // count reaches 1 + 2 = 3.
    host->SetEnabled(false);
    h.Step(2);
    EXPECT_EQ(host->steps, 3);
}

TEST_F(RoutineTest, TaggedRoutinesCancelByTag) {
    int ticks = 0;
    // The counter is passed as a parameter because parameters are copied into the coroutine frame,
    // while captures stay in the lambda object.
    auto ticker = [](int* t) -> Routine {
        for (;;) {
            ++*t;
            co_await Wait::Frame();
        }
    };
    Scheduler::Start(ticker(&ticks), "spin");
    Scheduler::Start(ticker(&ticks), "other");
    EXPECT_TRUE(Scheduler::IsRunning("spin"));
    Scheduler::Cancel("spin");
    EXPECT_FALSE(Scheduler::IsRunning("spin"));
    h.Step();
    // Both tickers count once when started, and only "other" counts again in the step: 2 + 1 = 3.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(Scheduler::IsRunning("other"));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    auto selfDestruct = [](Host* self) -> Routine {
        co_await Wait::Frame();
        GameObject::Destroy(&self->gameObject());
        // This stops the routine while it is itself running. It still gets as far as its next wait
        // but must not be resumed from there, since the line after that wait would write to a
        // destroyed host.
        self->gameObject().SetActive(false);
        co_await Wait::Frame();
        self->steps = 99;
    };
    host->StartCoroutine(selfDestruct(host));
    WeakRef<Host> ref(host);
    h.Step(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(h.engine().routines().count(), 0u);
}

}  // namespace
