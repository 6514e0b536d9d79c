/*
 * Checks that a component's listeners on the global messenger follow its own life: they fire on
 * broadcast, can be removed by name, and vanish with the destroyed object.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "services/TeskGameObject.h"

using testing_support::GameHarness;

TEST(TeskGameObject, DestroyedObjectNoLongerReceivesItsEvents) {
    GameHarness h;
    auto* dialog = engine::GameObject::Create("dialog")->AddComponent<TeskGameObject>();
    int starts = 0, layouts = 0;
    dialog->AddListener("start_game", [&] { ++starts; });
    dialog->AddListener<int>("ui_layout_changed", [&](int o) { layouts += o + 1; });
    // The first handler stays: a replacement would make starts 100 after the broadcast, and both
    // together 101.
    dialog->AddListener("start_game", [&] { starts += 100; });  // one handler per name
    engine::Messenger::Broadcast("start_game");
    engine::Messenger::Broadcast("ui_layout_changed", 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(layouts, 2);
    dialog->RemoveListener("ui_layout_changed");
    engine::Messenger::Broadcast("ui_layout_changed", 1);
    EXPECT_EQ(layouts, 2);
    engine::GameObject::Destroy(&dialog->gameObject());
    // A frame runs after Destroy before the messenger is asked again.
    h.Step();
    engine::Messenger::Broadcast("start_game");
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(engine::Messenger::HasListeners("start_game"));
}
