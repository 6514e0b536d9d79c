/*
 * Checks how the game's and the kit's singleton bases find, create and refuse an instance. The
 * first Instance() call either adopts a component already in the scene or makes a persistent
 * object to hold a new one, and later calls return the same pointer. Once that object is
 * destroyed, Instance() gives null until Reboot() begins a new run.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "data/Singleton.h"
#include "kit/Singleton.h"

using testing_support::GameHarness;

namespace {
struct Manager : Singleton<Manager> {
    // Counts Awake calls, so that a second access waking the manager again would show.
    int created = 0;
    void Awake() override { ++created; }
};
struct KitManager : VantorSDK::Singleton<KitManager> {};
}  // namespace

TEST(Singleton, FirstAccessCreatesOnePersistentHolder) {
    GameHarness h;
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "(singleton) Manager");
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_EQ(m->created, 1);
    EXPECT_EQ(h.engine().scenes().persistentScene().FindRoot("(singleton) Manager"), &m->gameObject());
    // The two classes are unrelated, so their pointers can only be compared as void*.
    EXPECT_NE(static_cast<void*>(KitManager::Instance()), static_cast<void*>(m));
}

TEST(Singleton, UsesAManagerPlacedInTheSceneInAdvance) {
    GameHarness h;
    auto* placed = engine::GameObject::Create("placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_TRUE(h.LogContains("[Singleton] Using instance already created: placed"));
}

TEST(Singleton, AfterShutdownBeganADestroyedManagerIsNotRecreated) {
    GameHarness h;
    Manager* m = Manager::Instance();
    engine::GameObject::Destroy(&m->gameObject());
    // A step is run before asking again, so that the requested destruction has been carried out.
    h.Step();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(
        h.LogContains("[Singleton] Instance 'Manager' already destroyed on application quit. Won't create "
                      "again - returning null."));
    // A new run of the program starts afresh.
    h.Reboot();
    EXPECT_NE(Manager::Instance(), nullptr);
}
