/*
 * Registers listeners under string names and broadcasts to them, checking that arguments arrive,
 * that the argument types must match those of the listener, and that listeners can be removed
 * while a broadcast is running. Each test makes its own GameHarness before using the static
 * Messenger calls.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "engine/Messenger.h"

using namespace engine;
using testing_support::GameHarness;

TEST(Messenger, DeliversZeroOneAndTwoArguments) {
    GameHarness h;
    int calls = 0, sum = 0;
    std::string text;
    Messenger::AddListener("none", [&] { ++calls; });
    Messenger::AddListener<int>("one", [&](int v) { sum += v; });
    Messenger::AddListener<std::string, bool>("two",
                                              [&](std::string s, bool b) { text = s + (b ? "!" : "?"); });
    Messenger::Broadcast("none");
    Messenger::Broadcast("one", 4);
    Messenger::Broadcast("one", 5);
    Messenger::Broadcast("two", std::string("hi"), true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sum, 9);
    EXPECT_EQ(text, "hi!");
}

TEST(Messenger, MismatchedBroadcastIsLoggedNotDelivered) {
    GameHarness h;
    int sum = 0;
    Messenger::AddListener<int>("ui_layout_changed", [&](int v) { sum += v; });
    Messenger::Broadcast("ui_layout_changed");
    // A float is not converted to the listener's int, so only the last broadcast, with 2, adds to
    // the sum.
    Messenger::Broadcast("ui_layout_changed", 1.5f);
    Messenger::Broadcast("ui_layout_changed", 2);
    EXPECT_EQ(sum, 2);
    EXPECT_TRUE(h.LogContains("ui_layout_changed"));
    // The name is already bound to an int signature, so a listener without arguments is refused,
    // which the id 0 reports.
    EXPECT_EQ(Messenger::AddListener("ui_layout_changed", [] {}), 0u);
}

TEST(Messenger, RemovedListenerIsNotCalledAndRemovalDuringBroadcastIsSafe) {
    GameHarness h;
    int a = 0, b = 0;
    ListenerId idB = 0;
    Messenger::AddListener("e", [&] {
        ++a;
        // idB is captured by reference because the second listener, and with it the id, does not
        // exist yet when this lambda is made.
        Messenger::RemoveListener("e", idB);
    });
    idB = Messenger::AddListener("e", [&] { ++b; });
    Messenger::Broadcast("e");  // b was in the snapshot of this broadcast
    Messenger::Broadcast("e");
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(Messenger::HasListeners("missing"));
}
