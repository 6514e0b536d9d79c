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
        turned = top->flip;
    }
    // A drag that uncovers a card records the turn without its points (a tap earns them).
    const bool scoredTurn = turned && arrival != Arrival::drop;
    MoveHistory& history = *MoveHistory::Instance();
    history.Add(Move::CreateMove(from->anchorIndex, to->anchorIndex, int(cards.size()), scoredTurn, 0,
                                 reverse, stackIndex, cardFlip));
    history.Get().back().flip = turned;
    return history.Get().back();
}
