/*
 * Carries out one move in a fixed order: the cards leave the origin, go to the target, the
 * uncovered card is turned, and the history records the result.
 */
#include "table/MovePlan.h"

#include <algorithm>

#include "table/CardSlot.h"
#include "table/MoveHistory.h"

Move MovePlan::Apply() const {
    std::vector<CardBase*>& stack = from->cardStack;
    for (CardBase* card : cards)
        if (auto at = std::find(stack.begin(), stack.end(), card); at != stack.end()) stack.erase(at);
    switch (arrival) {
        case Arrival::glide:
            to->SmartMove(cards, from, onArrived);
            break;
        case Arrival::drop:
            to->DropCard(cards);
            break;
        case Arrival::place:
            to->AddCards(cards, -1);
            break;
    }
    bool turned = false;
    if (CardBase* top = from->GetTopCard(); top && !top->flip) {
        from->FlipTopCard(true);
        // Read back, so that only a turn that took effect is recorded.
        turned = top->flip;
    }
    MoveHistory& history = *MoveHistory::Instance();
    history.Add(Move::CreateMove(from->anchorIndex, to->anchorIndex, int(cards.size()), turned, 0, reverse,
                                 stackIndex, cardFlip));
    // The stored copy carries the points that Add worked out.
    return history.Get().back();
}
