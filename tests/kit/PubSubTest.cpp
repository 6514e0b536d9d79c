/*
 * Exercises the PubSub registry, which keeps listeners under a string name and calls them with the
 * arguments of a broadcast. The first listener of a name fixes its signature: adding, removing or
 * broadcasting with another one throws, while a name without an entry is silently ignored. An Ear
 * is the usual target, and its member functions append to heard, so a test can compare exactly
 * what was delivered. Lambdas are registered as a pair of target and function, and removing one
 * takes an equal pair.
 */
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/GameObject.h"
#include "kit/AdConfig.h"
#include "kit/MessengerHelper.h"
#include "kit/PubSub.h"

namespace kit_test {
namespace {

using VantorSDK::BroadcastException;
using VantorSDK::ListenerException;
using VantorSDK::PubSub;

// A listener object whose member functions record what they heard.
struct Ear {
    // Tests compare the whole vector, so an extra or a missing delivery fails just as a wrong
    // value does.
    std::vector<std::string> heard;
    void Plain() { heard.push_back("plain"); }
    void Number(int n) { heard.push_back("number " + std::to_string(n)); }
    void Text(const std::string& text) { heard.push_back("text " + text); }
    // The float is cut to an int to keep decimals out of the expected text: 1, 2.0f and "x" are
    // recorded as "1 2 x".
    void Three(int a, float b, const std::string& c) {
        heard.push_back(std::to_string(a) + " " + std::to_string(int(b)) + " " + c);
    }
    void Config(VantorSDK::AdConfig* config) { heard.push_back(config ? "config" : "no config"); }
};

using PubSubTest = KitTest;

TEST_F(PubSubTest, AMessageReachesItsListenersInRegistrationOrderAndANameNobodyListensToIsSilent) {
    Ear first, second;
    PubSub::AddListener("m", &first, &Ear::Three);
    PubSub::AddListener("m", &second, &Ear::Three);
    PubSub::Broadcast("m", 1, 2.0f, std::string("x"));
    EXPECT_EQ(first.heard, (std::vector<std::string>{"1 2 x"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"1 2 x"}));
    // Without an entry there is no signature to compare with, so a broadcast passes with or
    // without arguments.
    EXPECT_NO_THROW(PubSub::Broadcast("nobody"));
    EXPECT_NO_THROW(PubSub::Broadcast("nobody", 5));
}

TEST_F(PubSubTest, EveryListenerOfANameSharesOneSignature) {
    Ear ear;
    PubSub::AddListener("start", &ear, &Ear::Plain);
    // A try block instead of EXPECT_THROW lets the text of the exception be compared too;
    // ADD_FAILURE is reached only when nothing was thrown.
    try {
        PubSub::AddListener("start", &ear, &Ear::Number);
        ADD_FAILURE() << "a listener of another signature was added";
    } catch (const ListenerException& e) {
        EXPECT_STREQ(
            e.what(),
            "Attempting to add listener with inconsistent signature for event type start. Current listeners "
            "have type Callback and listener being added has type Callback<int>");
    }
    // The refused listener left the entry as it was: only Plain answers, and the name still takes
    // a broadcast without arguments.
    PubSub::Broadcast("start");
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"plain"}));

    PubSub::AddListener(VantorSDK::AdConfig::AD_CONFIG_INITED, &ear, &Ear::Config);
    try {
        // The mismatch is found before any listener is called, so Config records nothing; the last
        // check of the test would show it.
        PubSub::Broadcast(VantorSDK::AdConfig::AD_CONFIG_INITED, 7);
        ADD_FAILURE() << "an integer was delivered to listeners of an AdConfig";
    } catch (const BroadcastException& e) {
        EXPECT_STREQ(
            e.what(),
            "Broadcasting message \"ad_config_inited\" but listeners have a different signature than the "
            "broadcaster.");
    }
    try {
        // Text was never added under this name, yet the call throws instead of doing nothing: the
        // signature is compared first. Its const reference parameter counts as a plain std::string
        // in the signature.
        PubSub::RemoveListener("start", &ear, &Ear::Text);
        ADD_FAILURE() << "a listener of another signature was removed";
    } catch (const ListenerException& e) {
        EXPECT_STREQ(
            e.what(),
            "Attempting to remove listener with inconsistent signature for event type start. Current "
            "listeners have type Callback and listener being removed has type Callback<std::string>");
    }
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"plain"}));
}

TEST_F(PubSubTest, RemovingANameThatHasNoEntryDoesNothingForEveryArity) {
    Ear ear;
    EXPECT_NO_THROW(PubSub::RemoveListener("none", &ear, &Ear::Plain));
    EXPECT_NO_THROW(PubSub::RemoveListener("none", &ear, &Ear::Number));
    EXPECT_NO_THROW(PubSub::RemoveListener("none", &ear, &Ear::Config));
    EXPECT_NO_THROW(PubSub::RemoveListener("none", &ear, &Ear::Three));
}

TEST_F(PubSubTest, AListenerIsItsTargetAndFunctionRegisteredAsOftenAsItWasAdded) {
    Ear one, two;
    PubSub::AddListener("n", &one, &Ear::Number);
    // Adding the same pair again makes a second entry, so the first broadcast reaches one twice
    // and two once. The removal then takes away a single entry, and the second broadcast reaches
    // each of them once.
    PubSub::AddListener("n", &one, &Ear::Number);
    PubSub::AddListener("n", &two, &Ear::Number);
    PubSub::Broadcast("n", 1);
    PubSub::RemoveListener("n", &one, &Ear::Number);
    PubSub::Broadcast("n", 2);
    EXPECT_EQ(one.heard, (std::vector<std::string>{"number 1", "number 1", "number 2"}));
    EXPECT_EQ(two.heard, (std::vector<std::string>{"number 1", "number 2"}));

    // Removing the last listeners deletes the name: a broadcast is silent, and any signature may come next.
    PubSub::RemoveListener("n", &one, &Ear::Number);
    PubSub::RemoveListener("n", &two, &Ear::Number);
    // The listeners took an int, so a string would throw here if the entry still existed.
    EXPECT_NO_THROW(PubSub::Broadcast("n", std::string("gone")));
    PubSub::AddListener("n", &one, &Ear::Text);
    PubSub::Broadcast("n", std::string("again"));
    EXPECT_EQ(one.heard.back(), "text again");
}

TEST_F(PubSubTest, ALambdaIsIdentifiedByItsTargetAndItsExpression) {
    int calls = 0;
    auto count = [&calls] { ++calls; };
    // The braces give the compiler no argument types to deduce, so the empty <> states a callback
    // without arguments. The two entries differ only in their target, and a null target is
    // allowed; removing the one for this leaves a single call.
    PubSub::AddListener<>("tick", {this, count});
    PubSub::AddListener<>("tick", {nullptr, count});
    PubSub::RemoveListener<>("tick", {this, count});
    PubSub::Broadcast("tick");
    EXPECT_EQ(calls, 1);
}

TEST_F(PubSubTest, ListenersAddedOrRemovedDuringABroadcastCountFromTheNextOne) {
    std::vector<std::string> heard;
    auto late = [&heard] { heard.push_back("late"); };
    auto other = [&heard] { heard.push_back("other"); };
    // A running broadcast works through the listeners it started with: other is still called after
    // its removal, and late has to wait for the next broadcast.
    auto first = [&] {
        heard.push_back("first");
        PubSub::RemoveListener<>("go", {&heard, other});
        PubSub::AddListener<>("go", {&heard, late});
    };
    PubSub::AddListener<>("go", {this, first});
    PubSub::AddListener<>("go", {&heard, other});
    PubSub::Broadcast("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "other"}));
    heard.clear();
    // Without this removal first would run again in the second broadcast and add late once more.
    PubSub::RemoveListener<>("go", {this, first});
    PubSub::Broadcast("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"late"}));

    // A listener that removes itself while it is called.
    struct RemovesItself {
        // The count lives outside the listener, so it can still be read after the listener is
        // gone. The pointer is also the target, which must be the same in the registration and the
        // removal.
        int* calls;
        void operator()() const {
            ++*calls;
            PubSub::RemoveListener<>("once", {calls, *this});
        }
    };
    int selfCalls = 0;
    PubSub::AddListener<>("once", {&selfCalls, RemovesItself{&selfCalls}});
    PubSub::Broadcast("once");
    // The only listener removed itself in the first broadcast, so the name has no entry and the
    // count stays at 1.
    EXPECT_NO_THROW(PubSub::Broadcast("once"));
    EXPECT_EQ(selfCalls, 1);
}

TEST_F(PubSubTest, AListenersExceptionReachesTheBroadcasterAndStopsTheDelivery) {
    Ear after;
    auto fail = [] { throw std::runtime_error("listener failed"); };
    PubSub::AddListener<>("boom", {this, fail});
    PubSub::AddListener("boom", &after, &Ear::Plain);
    // Broadcast lets the exception through, so the Ear registered behind the failing listener is
    // never reached.
    EXPECT_THROW(PubSub::Broadcast("boom"), std::runtime_error);
    EXPECT_TRUE(after.heard.empty());
}

TEST_F(PubSubTest, CleanupKeepsOnlyThePermanentNamesAndRunsWhenTheHelperIsDisabled) {
    Ear ear;
    PubSub::AddListener("kept", &ear, &Ear::Plain);
    PubSub::AddListener("dropped", &ear, &Ear::Plain);
    PubSub::MarkAsPermanent("kept");
    PubSub::Cleanup();
    PubSub::Broadcast("kept");
    PubSub::Broadcast("dropped");
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"plain"}));

    // The registry's helper survives scene loads; disabling it cleans up.
    PubSub::AddListener("dropped", &ear, &Ear::Plain);
    engine::GameObject* helper = engine->scenes().persistentScene().FindRoot("MessengerHelper");
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(helper->GetComponent<VantorSDK::MessengerHelper>(), nullptr);
    // This is the second cleanup, and the permanent mark still holds: "kept" is heard again, while
    // the newly added "dropped" is removed like the first one.
    helper->SetActive(false);
    PubSub::Broadcast("kept");
    PubSub::Broadcast("dropped");
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"plain", "plain"}));
}

TEST_F(PubSubTest, TheEventTableIsListedInTheLog) {
    Ear ear;
    PubSub::AddListener("listed", &ear, &Ear::Number);
    PubSub::PrintEventTable();
    EXPECT_EQ(LogCount("=== MESSENGER PrintEventTable ==="), 1);
    EXPECT_EQ(LogCount("\t\t\tlisted\t\tCallback<int>"), 1);
}

}  // namespace
}  // namespace kit_test
