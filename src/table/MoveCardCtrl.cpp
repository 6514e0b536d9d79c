/*
 * Holds a group of cards and moves it, either by accumulated drag offsets or by timed glides
 * towards target places. Starting a glide fills movePosition and finCallback and then sets state,
 * which tells OnUpdate what to do on each call. A drag needs Set and then SetState(normal_move),
 * since Set leaves the state at none. When the cards of a glide are at their targets, the group is
 * cleared and the callback learns which kind of glide ended.
 */
#include "table/MoveCardCtrl.h"

#include <cstdio>

#include "engine/Debug.h"
#include "services/Utils.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"

using engine::Debug;
using engine::LogLevel;

namespace {

// Compared with a squared length, so it stands for a distance of 1e-5.
constexpr float kSqrStill = 1e-10f;

const char* StateName(MoveCardCtrl::State state) {
    switch (state) {
        case MoveCardCtrl::State::none:
            return "none";
        case MoveCardCtrl::State::normal_move:
            return "normal_move";
        case MoveCardCtrl::State::smart_move:
            return "smart_move";
        case MoveCardCtrl::State::reverse_move:
            return "reverse_move";
        case MoveCardCtrl::State::hint_move:
            return "hint_move";
    }
    return "none";
}

// The per-frame lines are built only when someone reads them.
bool Tracing() {
    return Debug::Filter() <= LogLevel::Debug;
}

std::string Point(engine::Vector3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.8f, %.8f, %.8f)", double(p.x), double(p.y), double(p.z));
    return text;
}

}  // namespace

MoveCardCtrl::MoveCardCtrl(CardSlot* pile) : sourceSlot(pile) {
    Debug::LogVerbose("move init");
}

void MoveCardCtrl::Set(const std::vector<CardBase*>& cards) {
    // The argument must not be this object's own cardList, which is emptied here before the loop
    // reads it.
    Clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetDepth(depth + int(i));
        cardList.push_back(cards[i]);
    }
}

void MoveCardCtrl::Clear() {
    Debug::LogVerbose("clear");
    cardList.clear();
    movePosition.clear();
    finCallback = nullptr;
    state = State::none;
}

void MoveCardCtrl::SetState(State newState) {
    Debug::LogVerbose(StateName(newState));
    state = newState;
}

void MoveCardCtrl::Move(float dx, float dy, float dz) {
    if (!cardList.empty()) moveDelta += engine::Vector3(dx, dy, dz);
}

void MoveCardCtrl::SmartMove(const std::vector<CardBase*>& cards, std::function<void(State)> callback) {
    Set(cards);
    // Stored after Set, whose Clear would otherwise wipe it.
    finCallback = std::move(callback);
    movePosition = sourceSlot->GetEmptyPosition(int(cards.size()));
    StartGlides();
    state = State::smart_move;
}

void MoveCardCtrl::MoveCards(const std::vector<CardBase*>& cards,
                             const std::vector<engine::Vector3>& positions,
                             std::function<void(State)> callback) {
    // Card depths stay as they are, unlike in SmartMove, which raises them through Set.
    Clear();
    finCallback = std::move(callback);
    cardList = cards;
    movePosition = positions;
    StartGlides();
    state = State::smart_move;
}

void MoveCardCtrl::ReverseMove(std::function<void(State)> callback) {
    finCallback = std::move(callback);
    const int count = Count();
    // The cards leave the pile for a moment so that its free places are the ones they return to;
    // they are back in the pile's list before the glide is polled.
    std::vector<CardBase*> cards = sourceSlot->PopCards(count);
    movePosition = sourceSlot->GetEmptyPosition(count);
    StartGlides();
    sourceSlot->AddCards(cards, -1);
    state = State::reverse_move;
}

void MoveCardCtrl::StartGlides() {
    // If the lists differ in length, only the pairs that exist are glided and later checked.
    const size_t n = std::min(cardList.size(), movePosition.size());
    for (size_t i = 0; i < n; ++i)
        cardList[i]->MoveTo(movePosition[i], speedRate, engine::Ease::Linear, true);
}

void MoveCardCtrl::OnUpdate() {
    switch (state) {
        case State::normal_move:
            OnNormalMove();
            break;
        case State::smart_move:
        case State::reverse_move:
            OnArrival(state);
            break;
        case State::hint_move:
        case State::none:
            break;
    }
}

void MoveCardCtrl::OnNormalMove() {
    // A tiny offset is kept, not reset, so slow drags add up until they pass the threshold.
    if (moveDelta.SqrLength() < kSqrStill) return;
    for (CardBase* card : cardList) {
        card->SetPosition(card->GetPosition() + moveDelta);
        if (Tracing()) Debug::LogVerbose(card->ToString() + " " + Point(card->GetPosition()));
    }
    moveDelta = {};
}

void MoveCardCtrl::OnArrival(State finished) {
    // An empty group reports nothing and leaves the state as it is.
    if (cardList.empty() || movePosition.empty()) return;
    const bool tracing = Tracing();
    if (tracing && finished == State::smart_move)
        Debug::LogVerbose("MoveCardCtrl OnUpdate cardList.Count = " + std::to_string(cardList.size()) +
                          ", movePosition.Count = " + std::to_string(movePosition.size()));
    bool arrived = true;
    const size_t n = std::min(cardList.size(), movePosition.size());
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector3 at = cardList[i]->GetPosition();
        if (tracing && finished == State::reverse_move)
            Debug::LogVerbose("OnReverseMove card = " + cardList[i]->ToString() +
                              ", cardPosition = " + Point(at) + ", target = " + Point(movePosition[i]));
        if (!VantorGame::Utils::IsVeryClose(at, movePosition[i])) arrived = false;
    }
    if (!arrived) return;
    // Taken out before Clear drops it, and called last, so the callback can start a new move that
    // Clear would otherwise wipe.
    std::function<void(State)> callback = std::move(finCallback);
    Clear();
    if (callback) callback(finished);
}
