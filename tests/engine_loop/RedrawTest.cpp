// Frames are drawn only when the picture changes, at once when it does; between frames with
// nothing to change the loop waits for the next timer that is due.
#include <gtest/gtest.h>

#include <functional>

#include "../engine_ui/UiFixture.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteRenderer.h"

namespace ui_test {
namespace {

// Moves its object aside after some seconds of game time, as an idle hint appears.
struct Timer : Behaviour {
    // Stays at -1 until the move is made, so a test can tell a coroutine that never got that far.
    double movedAt = -1;
    Routine MoveAfter(double seconds) {
        co_await Wait::Seconds(seconds);
        transform().SetPosition({200, 0, 0});
        movedAt = Time::time();
    }
};

struct RedrawTest : ::testing::Test, UiFixture {
    RedrawTest() {
        GameObject* canvas = MakeCanvas();
        // Panel and Back share a centre and the smaller Back lies inside Panel, so a change of
        // their order can be seen.
        panel = MakeImage(canvas, "Panel", {0, 300}, {200, 100});
        back = MakeImage(canvas, "Back", {0, 300}, {100, 50});
        label = MakeRect(canvas, "Label", {0, -300}, {300, 60})->AddComponent<Label>();
        label->SetText("12");
        card = GameObject::Create("Card");
        card->AddComponent<SpriteRenderer>()->sprite = MakeSprite("card", 188, 260);
        log = card->AddComponent<PointerLog>();
        // The card has to follow the pointer, or a drag would change nothing on screen and draw no
        // frame.
        log->followDrag = true;
        // Lets the first frames of the new scene be drawn here, before a test starts to count.
        h().Step(3);
    }
    std::int64_t Drawn() { return h().platform().headlessRenderer().framesDrawn(); }
    // Steps the frames and counts those drawn.
    std::int64_t DrawnOver(int frames) {
        const std::int64_t before = Drawn();
        h().Step(frames);
        return Drawn() - before;
    }
    void Push(PlatformEvent::Type type) {
        PlatformEvent e;
        e.type = type;
        // Carries the present size, so the event itself announces no change of size.
        e.size = h().platform().renderer().OutputSize();
        h().platform().Push(e);
    }

    Image* panel = nullptr;
    Image* back = nullptr;
    Label* label = nullptr;
    GameObject* card = nullptr;
    PointerLog* log = nullptr;
};

TEST_F(RedrawTest, EveryChangeOnScreenIsDrawnInItsFrameAndAStillPictureNotAgain) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on one scene, each starting from what the one before left: the panel
    // hidden by one is shown by the next.
    const Case cases[] = {
        {"nothing changes", nullptr},
        {"a sprite moves",
         [&] {
             card->transform().SetPosition({10, 20, 0});
         }},
        {"a sprite turns", [&] { card->transform().SetLocalRotation(15); }},
        {"an object is hidden", [&] { panel->gameObject().SetActive(false); }},
        {"an object is shown", [&] { panel->gameObject().SetActive(true); }},
        {"a colour changes",
         [&] {
             back->color = Color{1, 0, 0, 1};
         }},
        {"a text changes", [&] { label->SetText("13"); }},
        {"the sibling order changes", [&] { panel->gameObject().SetAsLastSibling(); }},
        {"the window is uncovered", [&] { Push(PlatformEvent::Type::Exposed); }},
        {"the window changes size",
         [&] {
             h().platform().SetWindowSize({800, 1200});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Thirty still frames show that nothing is left over from the case before; otherwise the
        // count of one below would prove nothing.
        ASSERT_EQ(DrawnOver(30), 0);
        if (c.change) c.change();
        EXPECT_EQ(DrawnOver(1), c.change ? 1 : 0);
        EXPECT_EQ(DrawnOver(30), 0);
    }
}

TEST_F(RedrawTest, EachStepOfADragAndOfATweenIsDrawn) {
    const std::int64_t before = Drawn();
    h().Drag({0, 0}, {160, 200}, 8);
    EXPECT_EQ(Drawn() - before, 8) << "one frame for each step that moved the card";
    DOMove(card->transform(), {0, 0, 0}, 0.5f);
    // At 60 frames a second the half second lasts 30 frames, so all of these 20 fall within the
    // tween.
    EXPECT_EQ(DrawnOver(20), 20);
    // Goes on to frame 40, past the end at 30, so the last moving frames are not counted as still
    // ones.
    h().Step(20);
    EXPECT_EQ(DrawnOver(30), 0) << "the tween is over";
}

TEST_F(RedrawTest, TheLoopWaitsForTheNextTimerDueAndKeepsGameTime) {
    auto* timer = card->AddComponent<Timer>();
    const double start = Time::time();
    timer->StartCoroutine(timer->MoveAfter(5));
    const double clockStart = h().platform().Seconds();
    const std::int64_t drawn = Drawn();
    // At the usual rate 60 frames take one second. More than five on the platform's clock means
    // that the loop slept until the timer instead of spinning through empty frames.
    h().engine().Run(60);
    EXPECT_GT(h().platform().Seconds() - clockStart, 5) << "60 frames waited over 5 s";
    // Must hold before the differences are taken, since -1 would mean that the move never came.
    ASSERT_GE(timer->movedAt, 0);
    EXPECT_GE(timer->movedAt - start, 5);
    EXPECT_LE(timer->movedAt - start, 5 + 1.0 / 60) << "on time";
    EXPECT_EQ(Drawn() - drawn, 1) << "the frame that moved the card";
}

TEST_F(RedrawTest, WhileATweenPlaysTheLoopKeepsTheFrameRate) {
    DOMove(card->transform(), {300, 0, 0}, 1);
    const double start = h().platform().Seconds();
    const std::int64_t drawn = Drawn();
    // Half of the one-second tween: the card moves in each of the 30 frames, so there is no still
    // frame in which the loop might wait longer.
    h().engine().Run(30);
    EXPECT_NEAR(h().platform().Seconds() - start, 30.0 / 60, 1e-6);
    EXPECT_EQ(Drawn() - drawn, 30);
}

}  // namespace
}  // namespace ui_test
