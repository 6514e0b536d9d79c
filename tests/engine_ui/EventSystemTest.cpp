/*
 * Sends presses, moves and releases through the harness and compares the order of the events that
 * PointerLog components note down. The tests build their objects, run a frame with Step and only
 * then send input. Positions are measured from the middle of the window, with y upwards, so a 300
 * x 300 target at {0, 0} reaches 150 each way. Together they cover clicks against drags, cancelled
 * gestures, and which of several overlapping objects takes the pointer.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"

namespace ui_test {
namespace {

using Events = std::vector<std::string>;

struct EventSystemTest : ::testing::Test, UiFixture {
    // A 300 x 300 target in the middle of a canvas.
    PointerLog* MakeTarget() {
        Image* image = MakeImage(MakeCanvas(), "Target", {0, 0}, {300, 300});
        auto* log = image->gameObject().AddComponent<PointerLog>();
        h().Step();
        return log;
    }
};

struct GestureCase {
    float distance;
    Events expected;
};

// Each case presses at the target's centre and moves right by its distance. Moves of 0 and 5 still
// click, while 20 becomes a drag, so the threshold lies between 5 and 20. All of these releases
// are still over the target, which leaves distance as the only reason for a missing click.
class ClickOrDrag : public EventSystemTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ClickOrDrag, ClicksOnlyWithinTheThreshold) {
    PointerLog* log = MakeTarget();
    h().Drag({0, 0}, {GetParam().distance, 0}, 4);
    EXPECT_EQ(log->events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Distances, ClickOrDrag,
                         ::testing::Values(GestureCase{0, {"down", "up", "click"}},
                                           GestureCase{5, {"down", "up", "click"}},
                                           GestureCase{20, {"down", "begin", "up", "end"}}));

TEST_F(EventSystemTest, ReleaseAwayFromThePressedObjectDoesNotClick) {
    PointerLog* log = MakeTarget();
    h().PointerDown({0, 0});
    // The release is 400 up, past the target's edge at 150. The whole movement arrives with it, so
    // "begin" and one drag delta of {0, 400} come before "up" and "end".
    h().PointerUp({0, 400});  // no move event before the release: it still counts as a drag
    EXPECT_EQ(log->events, (Events{"down", "begin", "up", "end"}));
    EXPECT_EQ(log->dragSum, (Vector2{0, 400}));
}

TEST_F(EventSystemTest, PressOnNothingDoesNothing) {
    PointerLog* log = MakeTarget();
    // The press at y = 500 misses the target and the drag then ends on its centre. A gesture
    // belongs to the object under the press, so the target hears nothing.
    h().Drag({0, 500}, {0, 0}, 4);
    h().Tap({250, 0});
    EXPECT_TRUE(log->events.empty());
}

TEST_F(EventSystemTest, PauseOrFocusLossCancelsAGesture) {
    // Both rounds run in the same engine. The second target covers the first, and its own log
    // starts empty.
    for (bool pause : {true, false}) {
        PointerLog* log = MakeTarget();
        h().PointerDown({0, 0});
        h().PointerMove({30, 0});
        if (pause)
            h().Pause();
        else
            h().Focus(false);
        // This release comes after the gesture was cancelled and must not add a second "up" or
        // "end" to the log.
        h().PointerUp({30, 0});
        EXPECT_EQ(log->events, (Events{"down", "begin", "up", "end"})) << "pause " << pause;
        // Undoes the interruption so that the next round starts with a running, focused engine.
        if (pause)
            h().Resume();
        else
            h().Focus(true);
    }
}

TEST_F(EventSystemTest, DisabledEventSystemIgnoresThePointer) {
    PointerLog* log = MakeTarget();
    EventSystem::current().enabled = false;
    h().Tap({0, 0});
    EXPECT_TRUE(log->events.empty());
    EventSystem::current().enabled = true;
    h().Tap({0, 0});
    EXPECT_EQ(log->Count("click"), 1);
}

TEST_F(EventSystemTest, ClickBubblesToTheNearestReceiverAbove) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
    // The tap hits the icon, which has no receiver of its own, and goes up to the panel's log. It
    // stops there, so the log on the canvas stays empty.
    auto* outer = canvas->AddComponent<PointerLog>();
    auto* log = panel->AddComponent<PointerLog>();
    MakeImage(panel, "Icon", {0, 0}, {100, 100});
    h().Step();
    h().Tap({10, 10});
    EXPECT_EQ(log->events, (Events{"down", "up", "click"}));
    EXPECT_TRUE(outer->events.empty());
}

// A world card that follows the pointer, dragged in windows of different shapes and sizes.
class DragInWindow : public ::testing::TestWithParam<Vector2Int> {};

TEST_P(DragInWindow, DragDeltasSumToThePointerMovement) {
    UiFixture ui(GetParam());
    GameObject* card = GameObject::Create("Card");
    card->transform().SetPosition({-100, -50, 0});
    auto* sprite = card->AddComponent<SpriteRenderer>();
    sprite->sprite = ui.MakeSprite("card", 188, 260);
    auto* log = card->AddComponent<PointerLog>();
    log->followDrag = true;
    ui.h().Step();
    // The press is 10 right of and 10 above the card's centre. The pointer moves by {250, 250},
    // and the card must move by the same amount, from {-100, -50} to {150, 200}, whatever the
    // window's shape.
    ui.h().Drag({-90, -40}, {160, 210}, 7);
    EXPECT_NEAR(log->dragSum.x, 250, 1e-3);
    EXPECT_NEAR(log->dragSum.y, 250, 1e-3);
    EXPECT_NEAR(card->transform().position().x, 150, 1e-3);
    EXPECT_NEAR(card->transform().position().y, 200, 1e-3);
    EXPECT_FALSE(EventSystem::current().IsPointerOverUI());
}

INSTANTIATE_TEST_SUITE_P(Windows, DragInWindow,
                         ::testing::Values(Vector2Int{720, 1280}, Vector2Int{1280, 720},
                                           Vector2Int{1080, 1920}));

TEST_F(EventSystemTest, LaterSiblingIsOnTop) {
    GameObject* canvas = MakeCanvas();
    auto* below = MakeImage(canvas, "Below", {0, 0}, {200, 200})->gameObject().AddComponent<PointerLog>();
    auto* above = MakeImage(canvas, "Above", {50, 0}, {200, 200})->gameObject().AddComponent<PointerLog>();
    h().Step();
    // Below spans x from -100 to 100 and Above from -50 to 150. The tap at 20 is over both and
    // goes to Above alone; the one at -80 is over Below only.
    h().Tap({20, 0});
    h().Tap({-80, 0});
    EXPECT_EQ(above->Count("click"), 1);
    EXPECT_EQ(below->Count("click"), 1);
}

struct CanvasOverWorld : EventSystemTest {
    PointerLog* world = nullptr;
    PointerLog* ui = nullptr;
    // Holds the canvas root and not the image named "Panel", so a group added to it governs the
    // image as a child.
    GameObject* panel = nullptr;
    void SetUp() override {
        GameObject* card = GameObject::Create("Card");
        card->AddComponent<SpriteRenderer>()->sprite = MakeSprite("card", 188, 260);
        world = card->AddComponent<PointerLog>();
        panel = MakeCanvas();
        ui = MakeImage(panel, "Panel", {0, 0}, {100, 100})->gameObject().AddComponent<PointerLog>();
        h().Step();
    }
};

TEST_F(CanvasOverWorld, CanvasTakesThePointerFirst) {
    h().Tap({0, 0});
    EXPECT_EQ(ui->Count("click"), 1);
    EXPECT_TRUE(EventSystem::current().IsPointerOverUI());
    EXPECT_EQ(world->Count("click"), 0);
    // The panel ends at 50, while the card's 260 pixels cover 130 units and so reach up to 65.
    h().Tap({0, 60});  // outside the panel, on the card
    EXPECT_EQ(world->Count("click"), 1);
    EXPECT_FALSE(EventSystem::current().IsPointerOverUI());
}

TEST_F(CanvasOverWorld, GroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    // The group sits on the canvas, yet its image stops taking the pointer too, and the tap
    // reaches the card behind it.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    h().Step();
    h().Tap({0, 0});
    EXPECT_EQ(ui->Count("click"), 0);
    EXPECT_EQ(world->Count("click"), 1);
}

TEST_F(EventSystemTest, NonInteractableButtonTakesNoClick) {
    GameObject* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, "Button", {0, 0}, {200, 100});
    auto* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* group = canvas->AddComponent<CanvasGroup>();
    h().Step();
    h().Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    group->interactable = false;
    h().Step();
    h().Tap({0, 0});
    group->interactable = true;
    button->SetInteractable(false);
    h().Tap({0, 0});
    // Still 1 after two more taps: the first was refused because of the group, the second because
    // of the button's own switch, with the group interactable again.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->color, button->disabledColor);
}

}  // namespace
}  // namespace ui_test
