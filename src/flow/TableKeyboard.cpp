/*
 * Turns key presses into focus moves, taps and drags on the card piles. Once a frame Update drops
 * a pick that no longer holds and gives the keys to a screen's buttons or to the table; LateUpdate
 * then places the frame around what is focused. The focus is kept as two numbers, pile_ and
 * depth_, and looked up afresh on each use, so cards that have moved since leave no stale pointer
 * in it. A pick merely raises the drawn cards, and Drop then passes the move through the pile's
 * own drag handlers.
 */
#include "flow/TableKeyboard.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PointerEventData.h"
#include "engine/Screen.h"
#include "engine/TweenManager.h"
#include "flow/GameControl.h"
#include "services/Utils.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

using engine::Input;
using engine::Key;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kLift = 10;  // picked cards rise this much

bool Pressed(Key key, bool shift = false) {
    return Input::GetKeyDown(key, {.ctrl = false, .shift = shift});
}

// Columns are told from the other piles by their class. They alone have a depth to walk; the rest
// offer their top card.
bool IsColumn(const CardSlot& pile) {
    return dynamic_cast<const CardAnchor*>(&pile) != nullptr;
}

}  // namespace

GameControl* TableKeyboard::Game() {
    return GameControl::gameControl;
}

// pile_ is an index into this order, so a change here also changes what the Tab key visits and
// which piles count as first and last.
std::vector<CardSlot*> TableKeyboard::Piles() const {
    const GameControl* game = Game();
    if (!game) return {};
    std::vector<CardSlot*> piles{game->cardDeck, game->cardDraw};
    piles.insert(piles.end(), game->cardSiteList.begin(), game->cardSiteList.end());
    piles.insert(piles.end(), game->cardAnchorList.begin(), game->cardAnchorList.end());
    return piles;
}

CardSlot* TableKeyboard::focusedPile() const {
    const std::vector<CardSlot*> piles = Piles();
    return pile_ >= 0 && pile_ < int(piles.size()) ? piles[size_t(pile_)] : nullptr;
}

// Counts back from the top card to the first face-down one. A column with none face up gives 0,
// which is why callers raise the result to at least 1.
int TableKeyboard::FaceUpRun(const CardSlot& pile) const {
    int run = 0;
    for (auto it = pile.cardStack.rbegin(); it != pile.cardStack.rend() && (*it)->flip; ++it) ++run;
    return run;
}

CardBase* TableKeyboard::focusedCard() const {
    const CardSlot* pile = focusedPile();
    if (!pile || pile->Count() == 0) return nullptr;
    if (!IsColumn(*pile)) return pile->GetTopCard();
    // depth_ may be left over from before cards moved. With seven cards, three of them face up, a
    // depth of 5 becomes 3 and picks index 4, the first face-up card.
    const int depth = std::clamp(depth_, 1, std::max(1, FaceUpRun(*pile)));
    return pile->cardStack[size_t(pile->Count() - depth)];
}

bool TableKeyboard::TableCovered() {
    const Vector2 centre = engine::Screen::ScreenToWorld(
        {float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2});
    return engine::KeyboardNavigation::InterfaceAt(centre);
}

// Asks the game's own flags first, then the cards and the move controllers, since a card may still
// be dragged or tweened when no flag says so.
bool TableKeyboard::Busy(const GameControl& game) {
    if (game.gameInit || game.laying() || !game.Clickable() || !game.movingList.empty()) return true;
    for (const CardBase* card : game.deck)
        if (card->state == CardBase::State::drag || card->state == CardBase::State::move ||
            card->state == CardBase::State::auto_move || engine::TweenManager::IsTweening(card->gameObject()))
            return true;
    if (game.cardDraw->stackMove && game.cardDraw->stackMove->state != MoveCardCtrl::State::none) return true;
    for (const CardSlot* pile : MoveRule::Instance()->allCardSlot)
        if (pile->moveCtrl && pile->moveCtrl->state != MoveCardCtrl::State::none) return true;
    return false;
}

void TableKeyboard::Update() {
    GameControl* game = Game();
    if (!game) return;
    if (Input::GetMouseButtonDown()) {
        shown_ = false;
        CancelPick();
        screens_.Clear();
    }
    // Done before the keys are read, so a pick broken since the last frame cannot be dropped in
    // this one.
    if (pick_ && !PickHolds(*game)) CancelPick();
    using Result = engine::KeyboardNavigation::Result;
    if (TableCovered()) {
        CancelPick();
        if (screens_.HandleKeys(true) == Result::taken) shown_ = true;
        return;
    }
    // A focused button keeps the keys from the table. Passing either end returns to the first or
    // last pile, which closes the Tab ring that TableKeys opens at its ends.
    if (screens_.focused()) {
        switch (screens_.HandleKeys(false)) {
            case Result::pastEnd:
                screens_.Clear();
                FocusPile(0);
                break;
            case Result::beforeStart:
                screens_.Clear();
                FocusPile(int(Piles().size()) - 1);
                break;
            case Result::taken:
                shown_ = true;
                break;
            case Result::none:
                break;
        }
        return;
    }
    TableKeys(*game);
}

void TableKeyboard::TableKeys(GameControl& game) {
    const bool tab = Pressed(Key::Tab), backTab = Pressed(Key::Tab, true);
    const bool left = Pressed(Key::Left), right = Pressed(Key::Right);
    const bool up = Pressed(Key::Up), down = Pressed(Key::Down);
    const bool space = Pressed(Key::Space), enter = Pressed(Key::Return);
    if (!(tab || backTab || left || right || up || down || space || enter)) return;
    // Set before the checks below, so a key that merely shows the focus, or comes while cards
    // move, still counts as input.
    game.lastInputTimeStamp = VantorGame::Utils::GetUnixTime();
    if (!shown_) {
        shown_ = true;  // the first key shows where the focus is
        return;
    }
    if (Busy(game)) return;
    const int count = int(Piles().size());
    if (tab) {
        // From the last pile Tab goes on to the screen's buttons; when none takes the focus, the
        // line below wraps round to the stock.
        if (pile_ == count - 1 && screens_.FocusFirst()) return;
        FocusPile((pile_ + 1) % count);
    } else if (backTab) {
        if (pile_ == 0 && screens_.FocusFirst(true)) return;
        // Adding count - 1 steps back without going negative: with 13 piles, 0 becomes 12.
        FocusPile((pile_ + count - 1) % count);
    } else if (left) {
        MoveToward({-1, 0});
    } else if (right) {
        MoveToward({1, 0});
    } else if (up) {
        if (!WalkRun(true)) MoveToward({0, 1});
    } else if (down) {
        if (!WalkRun(false)) MoveToward({0, -1});
    } else if (space) {
        Tap();
    } else {
        PickOrDrop();
    }
}

void TableKeyboard::FocusPile(int index, bool deepest) {
    pile_ = index;
    const CardSlot* pile = focusedPile();
    depth_ = deepest && pile && IsColumn(*pile) ? std::max(1, FaceUpRun(*pile)) : 1;
}

bool TableKeyboard::WalkRun(bool up) {
    const CardSlot* pile = focusedPile();
    if (!pile || !IsColumn(*pile)) return false;
    const int run = FaceUpRun(*pile);
    // Brought into range first, because the run may have become shorter since depth_ was set; a
    // step from an outdated depth would go unseen.
    depth_ = std::clamp(depth_, 1, std::max(1, run));
    if (up && depth_ < run) {
        ++depth_;
        return true;
    }
    if (!up && depth_ > 1) {
        --depth_;
        return true;
    }
    return false;
}

void TableKeyboard::MoveToward(Vector2 direction) {
    const std::vector<CardSlot*> piles = Piles();
    const CardSlot* from = focusedPile();
    if (!from) return;
    const Vector3 origin = from->GetPosition();
    int best = -1;
    float bestScore = 0;
    for (int i = 0; i < int(piles.size()); ++i) {
        const Vector3 d = piles[size_t(i)]->GetPosition() - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        // Leaves out the focused pile itself, at distance 0, and piles that lie level with it or
        // behind.
        if (along <= 1) continue;
        // Straight ahead wins over nearer but far to the side.
        const float score = along + 2 * std::fabs(d.x * direction.y - d.y * direction.x);
        // Going right, a pile at (100, 0) scores 100 and one at (80, 30) scores 80 + 2 * 30 = 140,
        // so the first wins. On a tie the earlier pile in Piles() stays.
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    // Down into a column lands on its first face-up card, as Up leaves it from there.
    if (best >= 0) FocusPile(best, direction.y < 0);
}

void TableKeyboard::Tap() {
    // Puts lifted cards down before the click handler can move them.
    CancelPick();
    CardSlot* pile = focusedPile();
    if (!pile) return;
    engine::PointerEventData tap;
    if (CardBase* card = focusedCard())
        card->OnPointerClick(tap);
    else
        pile->OnPointerClick(tap);  // the empty stock turns the waste over
}

void TableKeyboard::PickOrDrop() {
    CardSlot* pile = focusedPile();
    if (!pile) return;
    if (pick_) {
        if (pick_->pile == pile)
            CancelPick();  // put back down
        else
            Drop(*pile);
        return;
    }
    if (pile == Game()->cardDeck) {
        Tap();  // the stock has nothing to pick: it draws
        return;
    }
    CardBase* card = focusedCard();
    if (!card || !card->flip || !card->Clickable()) return;
    // The revision and the pile's place are kept beside the cards, for PickHolds to compare on
    // later frames.
    pick_ = Pick{pile, card, pile->PopTapCards(card, false), MoveHistory::Instance()->revision(),
                 pile->GetPosition()};
    Lift(true);
}

void TableKeyboard::Drop(CardSlot& target) {
    CardSlot& from = *pick_->pile;
    CardBase& first = *pick_->card;
    // A copy, because CancelPick clears pick_; the pile and card references point at the table's
    // objects and outlive it.
    const std::vector<CardBase*> cards = pick_->cards;
    CancelPick();
    // The drag's rule: the pile the cards would land on when dropped right over the target.
    const Vector3 home = first.GetPosition(), over = target.GetEmptyPosition(1).front();
    // The first card stands over the target just for the question to Release. It goes home again
    // whatever the answer, since the real drag must start from there.
    first.SetPosition(over);
    CardSlot* landing = nullptr;
    const bool lands = MoveRule::Instance()->Release(cards, landing) && landing == &target;
    first.SetPosition(home);
    if (!lands) {
        from.ResetCards(cards);
        from.OnDenySmartMove(cards);
        return;
    }
    from.OnDragCard(&first);
    // The pile may decline to start the drag; then there is nothing to carry over.
    if (first.state != CardBase::State::drag) return;
    // One offset for the whole run keeps the spacing between its cards.
    for (CardBase* card : from.moveCtrl->cardList) card->SetPosition(card->GetPosition() + (over - home));
    from.OnDropCard(&first);
}

// Needs a pick to be set, which Update checks first. The run is asked for again and compared, as
// other cards may have come or gone on the pile.
bool TableKeyboard::PickHolds(const GameControl& game) const {
    const Pick& p = *pick_;
    return !game.gameInit && !game.laying() && p.card->slot == p.pile && p.card->flip &&
           p.pile->PopTapCards(p.card, false) == p.cards &&
           MoveHistory::Instance()->revision() == p.revision && p.pile->GetPosition() == p.pileAt;
}

bool TableKeyboard::CancelPick() {
    if (!pick_) return false;
    Lift(false);
    pick_.reset();
    return true;
}

// Moves the card's drawn object and not the card, so positions used by the rules stay as they are.
// The offset is absolute: lifting twice raises no further, and lowering restores 0.
void TableKeyboard::Lift(bool up) const {
    for (CardBase* card : pick_->cards)
        card->styleGo[size_t(card->style)]->transform().SetLocalPosition({0, up ? kLift : 0, 0});
}

// Needs a focused pile and a deck that is not empty, both checked in LateUpdate; the deck's first
// card gives the size even for an empty pile.
engine::Rect TableKeyboard::FocusRect(const GameControl& game) const {
    CardSlot* pile = focusedPile();
    const CardBase& any = *game.deck.front();
    const float w = float(any.width()), h = float(any.height());
    CardBase* first = focusedCard();
    if (!first) {
        const Vector3 at = pile->GetPosition();
        return {at.x - w / 2, at.y - h / 2, w, h};
    }
    const float lift = pick_ ? kLift : 0;
    const std::vector<CardBase*> run =
        pile == game.cardDeck ? std::vector<CardBase*>{first} : pile->PopTapCards(first, false);
    Vector2 lo = first->GetPosition().xy(), hi = lo;
    for (const CardBase* card : run) {
        const Vector2 at = card->GetPosition().xy();
        lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
        hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
    }
    // lo and hi are card centres, so half a card is added on each side. Height 140 with centres at
    // 0 and -60 gives a bottom of -130 and a height of 200.
    return {lo.x - w / 2, lo.y - h / 2 + lift, hi.x - lo.x + w, hi.y - lo.y + h};
}

void TableKeyboard::LateUpdate() {
    screens_.Refresh();
    if (!shown_) screens_.Clear();
    GameControl* game = Game();
    engine::GameObject* table = game ? game->uiTableGo : nullptr;
    if (!table || !table->activeInHierarchy() || !shown_ || game->deck.empty() || screens_.focused() ||
        !focusedPile() || TableCovered()) {
        frame_.Hide();
        return;
    }
    frame_.Show(*table, FocusRect(*game),
                pick_ ? engine::FocusFrame::kPickedRing : engine::FocusFrame::kFocusRing);
}
