/*
 * Plays a hint as a small state machine: show the frame, wait, fly, wait, report and clear.
 * HintMove loads the cards and their targets, and OnUpdate then advances one state per call, with
 * Delay parking the machine between steps. Cards and frame share one speed for the whole flight.
 * The target pile in sourceSlot must be set before HintMove, which reads the landing positions
 * from it.
 */
#include "table/HintMoveCtrl.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "services/Utils.h"
#include "table/CardBase.h"
#include "table/CardMotionPace.h"
#include "table/CardSlot.h"

namespace {

constexpr int kStillMillis = 500;
// The first copy's flight lasts 128 / 300 s whatever its length.
constexpr float kSpeedPerDistance = 300 * 0.0078125f;

// Moves from `from` straight toward `to` by at most `step`, landing exactly on `to`.
engine::Vector3 StepToward(engine::Vector3 from, engine::Vector3 to, float step) {
    const engine::Vector3 d = to - from;
    const float distance = d.Length();
    // Also covers a distance of 0, which would otherwise divide by zero below.
    if (distance <= step) return to;
    return from + d * (step / distance);
}

// The distance covered in dt at the pace (0: all of it at once).
float Step(float speed, float dt, float pace) {
    // A smaller pace means a longer step: at speed 10 and dt 0.02 it is 0.2 at pace 1 and 0.4 at
    // pace 0.5. Pace 0 returns the largest float, which makes StepToward land at once.
    return pace > 0 ? speed * dt / pace : std::numeric_limits<float>::max();
}

}  // namespace

HintMoveCtrl::HintMoveCtrl() {
    engine::Debug::Log("hint init");
}

void HintMoveCtrl::Set(const std::vector<CardBase*>& cards) {
    // Resets the speed too, so that the next flight measures its own distance.
    Clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetDepth(int(i) + depth);
        cardList.push_back(cards[i]);
    }
}

void HintMoveCtrl::Clear() {
    engine::Debug::Log("hint clear");
    cardList.clear();
    movePosition.clear();
    speed = 0;
    state = State::none;
}

std::int64_t HintMoveCtrl::GetTickCount() {
    const std::int64_t utc = engine::Clock::UnixMillis();
    return utc + std::int64_t(engine::Clock::Current().LocalOffsetSeconds(utc / 1000)) * 1000;
}

void HintMoveCtrl::HintMove(const std::vector<CardBase*>& cards, engine::GameObject* frame,
                            std::function<void(State)> callback) {
    // Has to come first: it empties movePosition, and the number of landing positions asked for
    // below is the size of the new card list.
    Set(cards);
    finCallback = std::move(callback);
    hintGo = engine::WeakRef<engine::GameObject>(frame);
    movePosition =
        sourceSlot ? sourceSlot->GetEmptyPosition(int(cardList.size())) : std::vector<engine::Vector3>{};
    if (!movePosition.empty()) {
        hintMovePosition = movePosition.front();
        // Aims the frame at the middle of the landing places, which run downward: for y values -1,
        // -2 and -3 it is -1 - 0.5 * 2 = -2.
        hintMovePosition.y -= 0.5f * std::fabs(movePosition.back().y - movePosition.front().y);
    }
    state = State::show_frame;
}

void HintMoveCtrl::Delay(int milliseconds, State next) {
    tickCount = GetTickCount() + milliseconds;
    delayState = next;
    state = State::delay;
}

void HintMoveCtrl::OnUpdate() {
    switch (state) {
        case State::none:
            break;
        case State::delay:
            if (GetTickCount() >= tickCount) state = delayState;
            break;
        case State::show_frame:
            Delay(kStillMillis, State::hint_move);
            break;
        case State::hint_move:
            OnHintMove();
            break;
        case State::hide_all:
            // The callback runs while cardList still holds the cards, and Clear drops the pointers
            // afterwards. A callback must not start another hint from here, since Clear would wipe
            // it.
            if (finCallback) finCallback(State::hint_move);
            Clear();
            break;
    }
}

void HintMoveCtrl::OnHintMove() {
    engine::Debug::LogVerbose("MoveCardCtrl OnUpdate cardList.Count = " + std::to_string(cardList.size()) +
                              ", movePosition.Count = " + std::to_string(movePosition.size()));
    if (cardList.empty() || movePosition.empty()) return;
    const float pace = CardMotionPace::Scale();
    const float dt = engine::Time::deltaTime();
    bool arrived = true;
    for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i) {
        CardBase& card = *cardList[i];
        // The first card with a distance to cover fixes the speed for all of them: 4 units give 4
        // * 2.34375 = 9.375 units per second at normal pace. Later frames must not measure again,
        // or the flight would slow down as the distance shrinks.
        if (speed == 0) {
            const float distance = (movePosition[i] - card.GetPosition()).Length();
            speed = distance * kSpeedPerDistance;
            engine::Debug::LogVerbose("distance = " + std::to_string(distance));
        }
        card.SetPosition(StepToward(card.GetPosition(), movePosition[i], Step(speed, dt, pace)));
        // One card still short of its place keeps the flight going; the frame's position is not
        // part of the test.
        if (!VantorGame::Utils::IsVeryClose(card.GetPosition(), movePosition[i])) arrived = false;
    }
    // The frame is held weakly because it can be destroyed during the flight; the cards then fly
    // on without it.
    if (engine::GameObject* frame = hintGo.get())
        frame->transform().SetPosition(
            StepToward(frame->transform().position(), hintMovePosition, Step(speed, dt, pace)));
    if (arrived) Delay(kStillMillis, State::hide_all);
}
