/*
 * Gives a card its pictures, its turning, gliding and shaking, and its pointer input. Awake fills
 * one list per kind of picture, indexed by style, and the setters rely on those lists. Identity
 * and face state are written to both styles, so changing style needs no new pictures. Pointer
 * events are checked against clickable, state and the game controller, then passed to the slot,
 * which decides what the card does. The state field ties these parts together: a tap, turn or
 * shake moves it away from ide, and further taps are ignored until it returns.
 */
#include "table/CardBase.h"

#include "data/GameSetting.h"
#include "engine/ClipAnimation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/TemplateProperties.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/ui/SpriteRenderer.h"
#include "table/CardMotionPace.h"
#include "table/CardShake.h"
#include "table/CardSlot.h"
#include "table/MoveRule.h"
#include "table/TableHost.h"
#include "table/TableSprites.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kDeckSize = 52;
constexpr float kGlideSeconds = 0.2f;

// Replaces "{0}" or "{0:Dn}" in format by the argument; digits pads a number to n places.
std::string ApplyFormat(const std::string& format, const std::string& argument, bool number) {
    // With "Card-Red-Num-{0:D2}" and 7, spec is ":D2", the width is 2 and the result is
    // "Card-Red-Num-07". Only the first placeholder is replaced, and a format without one comes
    // back unchanged.
    const size_t open = format.find("{0");
    const size_t close = open == std::string::npos ? open : format.find('}', open);
    if (close == std::string::npos) return format;
    std::string text = argument;
    const std::string spec = format.substr(open + 2, close - open - 2);
    // The number flag keeps suit names unpadded: "Card-Color-{0:D2}" with Hearts gives
    // "Card-Color-Hearts", whatever width the format asks for.
    if (number && spec.size() > 2 && spec[0] == ':' && spec[1] == 'D') {
        const size_t width = size_t(std::stoi(spec.substr(2)));
        if (text.size() < width) text.insert(0, width - text.size(), '0');
    }
    return format.substr(0, open) + text + format.substr(close + 1);
}

std::vector<Vector2> PointList(const engine::TemplateProperties& properties, const std::string& key) {
    std::vector<Vector2> points;
    if (!properties.Has(key)) return points;
    // The position in the list is the style number. Entries that are not pairs are left out, and a
    // missing key gives an empty list.
    for (const auto& p : properties.Raw(key))
        if (p.is_array() && p.size() == 2) points.push_back({p[0].get<float>(), p[1].get<float>()});
    return points;
}

}  // namespace

CardBase* CardBase::Create(engine::GameObject* parent) {
    engine::GameObject* object = engine::Templates::Instantiate("Prefabs/CardBase", parent);
    if (!object) return nullptr;
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale(Vector3::one());
    return object->GetComponent<CardBase>();
}

std::string CardBase::FormatSpriteName(const std::string& format, Suit suitArgument) {
    return ApplyFormat(format, SuitName(suitArgument), false);
}

std::string CardBase::FormatSpriteName(const std::string& format, int rankArgument) {
    return ApplyFormat(format, std::to_string(rankArgument), true);
}

const char* CardBase::SuitName(Suit s) {
    switch (s) {
        case Suit::Diamonds:
            return "Diamonds";
        case Suit::Hearts:
            return "Hearts";
        case Suit::Spades:
            return "Spades";
        case Suit::Clubs:
            return "Clubs";
    }
    return "Diamonds";
}

void CardBase::Configure(const engine::TemplateProperties& properties) {
    centrePip_ = PointList(properties, "centrePip");
    centreCourt_ = PointList(properties, "centreCourt");
}

void CardBase::Awake() {
    engine::GameObject& root = gameObject();
    for (int s = 0; s < kStyleCount; ++s) {
        const std::string face = "Style" + std::to_string(s);
        styleGo.push_back(engine::BindObject(root, face, "CardBase"));
        cardColorStyle.push_back(engine::Bind<engine::SpriteRenderer>(root, face + "/Color", "CardBase"));
        cardColorBigStyle.push_back(
            engine::Bind<engine::SpriteRenderer>(root, face + "/ColorBig", "CardBase"));
        cardNumberStyle.push_back(engine::Bind<engine::SpriteRenderer>(root, face + "/Number", "CardBase"));
        cardBackStyle.push_back(engine::Bind<engine::SpriteRenderer>(root, face + "/Back", "CardBase"));
        aniStyle.push_back(engine::Bind<engine::ClipAnimation>(root, face, "CardBase"));
        shakeStyle.push_back(engine::Bind<CardShake>(root, face, "CardBase"));
        frontShadowStyle.push_back(engine::BindObject(root, face + "/FrontShadow", "CardBase"));
        backShadowStyle.push_back(engine::BindObject(root, face + "/BackShadow", "CardBase"));
    }
    // SetCard indexes both lists by style without a check, so a list that came in short is filled
    // up with default points here.
    centrePip_.resize(size_t(kStyleCount));
    centreCourt_.resize(size_t(kStyleCount));
    myPosition = transform().localPosition();
    clickable = false;
    state = State::ide;
    for (CardShake* s : shakeStyle) {
        // These callbacks return state to ide when a clip has run out. They capture the card
        // itself, so it has to outlive its CardShake components.
        s->cb = [this] { ShakeStop(); };
        s->flipCB = [this] { FlipStop(); };
    }
    // This comes last because SetStyle switches the faces collected in styleGo above.
    SetStyle(GameSetting::Instance()->style);
}

void CardBase::SetCard(Suit newSuit, int newRank, bool faceUp) {
    suit = newSuit;
    rank = newRank;
    // An unanimated flip also ends a turn that is still running, so the card takes its new
    // identity at rest.
    Flip(faceUp, false);
    const bool red = IsRed(suit);
    for (int s = 0; s < kStyleCount; ++s) {
        const bool plain = s == 0;
        const char* pip = plain ? suitSprite : suitSpriteS2;
        cardColorStyle[size_t(s)]->sprite = TableSprites::Get(FormatSpriteName(pip, suit));
        const char* number =
            red ? (plain ? cardRedNum : cardRedNumS2) : (plain ? cardBlackNum : cardBlackNumS2);
        cardNumberStyle[size_t(s)]->sprite = TableSprites::Get(FormatSpriteName(number, rank));
        const char* centre = nullptr;
        // Ranks 1 to 10 show the suit pip in the centre and 11 to 13 a court picture: rank 12 of
        // Hearts gives "Card-Texture-QueenHearts" in style 0 and the same name with "-s2" in style
        // 1. With a rank outside 1 to 13 the centre picture stays as it was.
        if (rank >= 1 && rank <= 10)
            centre = pip;
        else if (rank == 11)
            centre = plain ? cardJack : cardJackS2;
        else if (rank == 12)
            centre = plain ? cardQueen : cardQueenS2;
        else if (rank == 13)
            centre = plain ? cardKing : cardKingS2;
        if (!centre) continue;
        engine::SpriteRenderer* big = cardColorBigStyle[size_t(s)];
        big->sprite = TableSprites::Get(FormatSpriteName(centre, suit));
        big->transform().SetLocalPosition(rank <= 10 ? centrePip_[size_t(s)] : centreCourt_[size_t(s)]);
    }
}

void CardBase::SetStyle(int newStyle) {
    // An unknown style number falls back to style 0, which keeps the accessors that index by style
    // within their lists.
    if (newStyle < 0 || newStyle >= kStyleCount) newStyle = 0;
    for (engine::GameObject* go : styleGo) go->SetActive(false);
    styleGo[size_t(newStyle)]->SetActive(true);
    style = newStyle;
}

void CardBase::SetCardBack(const std::string& spriteName) {
    engine::SpritePtr sprite = TableSprites::Get(spriteName);
    // A name that yields no sprite leaves the present back in place instead of blanking the card.
    if (!sprite) return;
    for (engine::SpriteRenderer* back : cardBackStyle) back->sprite = sprite;
}

void CardBase::Flip(bool faceUp, bool animate) {
    flip = faceUp;
    // Turning switches just the back renderers and the shadows; the front pictures are not
    // touched.
    for (engine::SpriteRenderer* back : cardBackStyle) back->SetEnabled(!faceUp);
    SetShadows(faceUp);
    // Only turning face up is animated. A face-down flip takes effect at once even when animate is
    // true.
    if (faceUp && animate) {
        state = State::flip;
        // The show clip sets scale but not position, so a sideways offset left by an interrupted
        // shake has to be cleared first.
        ResetPose();
        ani()->Rewind();
        ani()->Play("AM_Card_Show");
    } else if (state == State::flip) {
        // A stopped clip does not reach its end event, so the pose and the state are restored by
        // hand. Otherwise the card could stay narrowed and refuse taps.
        ani()->Stop();
        ResetPose();
        state = State::ide;
    }
}

void CardBase::Show(bool show) {
    gameObject().SetActive(show);
}

void CardBase::SetPosition(Vector3 position) {
    transform().SetPosition(position);
    // Keeping myPosition in step matters because StopShaking puts the card back there.
    myPosition = position;
}

Vector3 CardBase::GetPosition() const {
    return transform().position();
}

void CardBase::MoveTo(Vector3 position, float speed, engine::Ease ease, bool refresh) {
    // A card heads for one place at a time: a newer glide replaces an unfinished one.
    engine::TweenManager::Kill(gameObject());
    // The slot is read on arrival, not at the start, so the pile marked for re-layout is the one
    // that holds the card when it lands. Until then myPosition keeps its earlier value.
    auto arrive = [this, position, refresh] {
        myPosition = position;
        if (refresh && slot) slot->SetRefresh();
    };
    // A larger speed shortens the glide: speed 2 at the fast pace gives 0.2 / 2 * 0.5 = 0.05
    // seconds.
    const float seconds = kGlideSeconds / speed * CardMotionPace::Scale();
    // At the instant pace the scale is 0, so the card is placed without a tween and arrive runs
    // before MoveTo returns. Callers must be ready for the refresh mark to be set during the call.
    if (seconds <= 0) {
        transform().SetPosition(position);
        arrive();
        return;
    }
    engine::DOMove(transform(), position, seconds)->SetEase(ease).OnComplete(arrive);
}

void CardBase::SetDepth(int depth) {
    gameObject().SetSiblingIndex(depth);
}

int CardBase::GetDepth() const {
    return gameObject().GetSiblingIndex();
}

void CardBase::SetHighestDepth() {
    const TableHost* host = MoveRule::Instance()->host();
    // Sibling indexes start at 0, so the deck count lies one past the last card of a full deck: 52
    // cards use 0 to 51.
    SetDepth(host ? host->GetDeckCount() : kDeckSize);
}

void CardBase::ShakeCard() {
    engine::Debug::LogVerbose("shake card myposition = " + std::to_string(myPosition.x) + ", " +
                              std::to_string(myPosition.y));
    state = State::shake;
    // The shake clip moves the face but does not scale it, so a turn cut short here would leave
    // the card narrow without this reset.
    ResetPose();
    ani()->Rewind();
    ani()->Play("AM_Card_Shake");
}

void CardBase::StopShaking() {
    // Stopping early skips the clip's end event, which would otherwise have set the state.
    state = State::ide;
    ani()->Stop();
    ResetPose();
    SetPosition(myPosition);
}

int CardBase::width() const {
    // The fraction is cut off, not rounded: a drawn width of 118.9 gives 118.
    return int(cardBack()->drawSize().x);
}

int CardBase::height() const {
    return int(cardBack()->drawSize().y);
}

void CardBase::ShowShadows() {
    frontShadow()->SetActive(true);
    backShadow()->SetActive(true);
}

void CardBase::HideShadows() {
    frontShadow()->SetActive(false);
    backShadow()->SetActive(false);
}

CardBase* CardBase::Duplicate() const {
    // The copy becomes a sibling of this card and points to the same slot, but it is not entered
    // in that slot's stack. It also keeps clickable false from Awake, so it ignores taps until
    // that is changed.
    CardBase* copy = Create(gameObject().parent());
    if (!copy) return nullptr;
    copy->SetCard(suit, rank, flip);
    copy->SetPosition(GetPosition());
    copy->SetSlot(slot);
    copy->SetStyle(style);
    // SetCard does not choose a back, so the current one is taken from the settings.
    copy->SetCardBack(GameSetting::Instance()->cardback);
    return copy;
}

std::string CardBase::ToString() const {
    return std::string("Card suit = ") + SuitName(suit) + ", rank = " + std::to_string(rank) +
           ", flip = " + (flip ? "true" : "false");
}

bool CardBase::ControllerTakesInput() {
    const TableHost* host = MoveRule::Instance()->host();
    return !host || host->Clickable();
}

void CardBase::OnPointerClick(engine::PointerEventData&) {
    engine::Debug::LogVerbose("tap " + ToString() + ", clickable = " + (clickable ? "true" : "false") +
                              ", state = " + std::to_string(int(state)));
    if (!clickable || state != State::ide || !ControllerTakesInput() || !slot) return;
    // Set before the call so that a second tap is refused while the slot handles this one. If the
    // slot returns true the card stays in click, and whoever finishes the move has to set it idle.
    state = State::click;
    if (!slot->OnTapCard(this)) state = State::ide;
}

void CardBase::OnBeginDrag(engine::PointerEventData&) {
    if (!clickable || state != State::ide || !ControllerTakesInput() || !slot) return;
    // State is not changed here. OnDrag and OnEndDrag need State::drag, so the slot must set it in
    // OnDragCard for the drag to continue; a slot with an empty OnDragCard thereby refuses drags.
    slot->OnDragCard(this);
}

void CardBase::OnDrag(engine::PointerEventData& data) {
    // The controller is not asked again once a drag has begun, so the drop still reaches the slot
    // if input is turned off midway.
    if (state != State::drag || !slot) return;
    slot->OnDraging(this, Vector3(data.delta));
}

void CardBase::OnEndDrag(engine::PointerEventData&) {
    if (state != State::drag || !slot) return;
    slot->OnDropCard(this);
}

void CardBase::SetShadows(bool shown) {
    for (engine::GameObject* shadow : frontShadowStyle) shadow->SetActive(shown);
    for (engine::GameObject* shadow : backShadowStyle) shadow->SetActive(shown);
}

void CardBase::ResetPose() {
    // Both styles are reset, so a face that was animated before a style change does not reappear
    // out of place.
    for (engine::GameObject* face : styleGo) {
        face->transform().SetLocalScale(Vector3::one());
        face->transform().SetLocalPosition({0, 0, 0});
    }
}
