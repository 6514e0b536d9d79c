#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Records.h"

namespace engine {
class ClipAnimation;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class CardShake;
class CardSlot;

// One playing card: identity, face state, the pictures of both face styles, motion and pointer input.
// Its drawing depth is its sibling order under the cards container.
class CardBase : public engine::Behaviour {
  public:
    // Below Spades is red, from Spades on black.
    enum class Suit { Diamonds = 0, Hearts = 1, Spades = 2, Clubs = 3 };
    enum class State { ide = 0, click = 1, drag = 2, shake = 3, move = 4, flip = 5, auto_move = 6 };

    // The stored form of a card.
    struct CardData {
        int suit = 0;
        int rank = 0;
        bool flip = false;
        RECORD_MEMBERS(CardData, suit, rank, flip)
    };

    static constexpr int kStyleCount = 2;
    static constexpr const char* suitSprite = "Card-Color-{0:D2}";
    static constexpr const char* cardBlackNum = "Card-Black-Num-{0:D2}";
    static constexpr const char* cardRedNum = "Card-Red-Num-{0:D2}";
    static constexpr const char* cardJack = "Card-Texture-Jack{0}";
    static constexpr const char* cardQueen = "Card-Texture-Queen{0}";
    static constexpr const char* cardKing = "Card-Texture-King{0}";
    static constexpr const char* suitSpriteS2 = "Card-Color-{0:D2}-s2";
    static constexpr const char* cardBlackNumS2 = "Card-Black-Num-{0:D2}-s2";
    static constexpr const char* cardRedNumS2 = "Card-Red-Num-{0:D2}-s2";
    static constexpr const char* cardJackS2 = "Card-Texture-Jack{0}-s2";
    static constexpr const char* cardQueenS2 = "Card-Texture-Queen{0}-s2";
    static constexpr const char* cardKingS2 = "Card-Texture-King{0}-s2";

    int style = 0;
    std::vector<engine::GameObject*> styleGo;
    std::vector<engine::SpriteRenderer*> cardColorStyle;
    std::vector<engine::SpriteRenderer*> cardColorBigStyle;
    std::vector<engine::SpriteRenderer*> cardNumberStyle;
    std::vector<engine::SpriteRenderer*> cardBackStyle;
    std::vector<engine::ClipAnimation*> aniStyle;
    std::vector<CardShake*> shakeStyle;
    std::vector<engine::GameObject*> frontShadowStyle;
    std::vector<engine::GameObject*> backShadowStyle;

    Suit suit = Suit::Diamonds;
    int rank = 1;
    bool flip = false;       // face up
    bool clickable = false;  // reacts to taps and drags
    State state = State::ide;
    CardSlot* slot = nullptr;
    engine::Vector3 myPosition;  // the last position given or reached; a shake returns here

    CardBase() { receivesPointer_ = true; }

    // A new card from the template "Prefabs/CardBase" under parent, at local (0,0,0), scale 1.
    static CardBase* Create(engine::GameObject* parent);
    // A sprite-name format applied to a suit name (inserted whole) or to a rank (two digits).
    static std::string FormatSpriteName(const std::string& format, Suit suitArgument);
    static std::string FormatSpriteName(const std::string& format, int rankArgument);
    static const char* SuitName(Suit suit);
    static bool IsRed(Suit suit) { return int(suit) < 2; }

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;

    void SetCard(Suit newSuit, int newRank, bool faceUp);
    void SetStyle(int newStyle);
    void SetCardBack(const std::string& spriteName);
    void Flip(bool faceUp, bool animate);
    void Show(bool show);

    void SetPosition(engine::Vector3 position);
    engine::Vector3 GetPosition() const;
    // Glides to position over 0.2 / speed seconds; on arrival it rests there and, if refresh,
    // marks its pile for re-layout.
    void MoveTo(engine::Vector3 position, float speed, engine::Ease ease, bool refresh);

    void SetDepth(int depth);
    int GetDepth() const;
    void SetHighestDepth();

    void ShakeCard();
    void StopShaking();
    void SetIdle() { state = State::ide; }
    void FlipStop() { state = State::ide; }
    void ShakeStop() { state = State::ide; }

    engine::SpriteRenderer* cardColor() const { return cardColorStyle[size_t(style)]; }
    engine::SpriteRenderer* cardColorBig() const { return cardColorBigStyle[size_t(style)]; }
    engine::SpriteRenderer* cardNumber() const { return cardNumberStyle[size_t(style)]; }
    engine::SpriteRenderer* cardBack() const { return cardBackStyle[size_t(style)]; }
    engine::ClipAnimation* ani() const { return aniStyle[size_t(style)]; }
    CardShake* shake() const { return shakeStyle[size_t(style)]; }
    engine::GameObject* frontShadow() const { return frontShadowStyle[size_t(style)]; }
    engine::GameObject* backShadow() const { return backShadowStyle[size_t(style)]; }
    // World size of the active back picture, in whole units.
    int width() const;
    int height() const;

    void ShowShadows();
    void HideShadows();

    CardData ToCardData() const { return {int(suit), rank, flip}; }
    CardBase* Duplicate() const;
    bool IsEqual(const CardBase& other) const { return suit == other.suit && rank == other.rank; }
    bool IsSameColor(const CardBase& other) const { return IsRed(suit) == IsRed(other.suit); }
    CardSlot* GetSourceSlot() const { return slot; }
    void SetSlot(CardSlot* pile) { slot = pile; }
    bool Clickable() const { return clickable && state == State::ide; }
    bool Dragable() const { return clickable && (state == State::ide || state == State::shake); }
    std::string ToString() const;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

  private:
    // Whether the game controller takes card input now (always, without a controller).
    static bool ControllerTakesInput();
    void SetShadows(bool shown);
    // Puts each style's animated face back at rest (no scale, no offset).
    void ResetPose();

    // Centre picture placement per style: pips of ranks 1-10, court pictures of 11-13.
    std::vector<engine::Vector2> centrePip_;
    std::vector<engine::Vector2> centreCourt_;
};
