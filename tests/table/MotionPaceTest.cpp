// The player's animation speed: how long a glide, a deal and a hint's flight take at each pace.
#include "TableFixture.h"
#include "engine/GameObject.h"
#include "table/DealCardsAni.h"
#include "table/HintMoveCtrl.h"

namespace table_test {
namespace {

class MotionPaceTest : public TableFixture {
  protected:
    // Changes the shared setting, so it is called before the motion that is to be timed.
    void SetSpeed(int speed) { GameSetting::Instance()->animationSpeed = speed; }
    // Frames (60 to a second) until the condition holds, at most limit.
    template <class Done>
    int FramesUntil(Done done, int limit = 600) {
        int frames = 0;
        // The condition is asked before the first step, so a motion that is over at once counts 0
        // frames. A result equal to the limit can mean that it never held.
        while (!done() && frames < limit) {
            h.Step();
            ++frames;
        }
        return frames;
    }
};

struct Pace {
    int speed;
    const char* name;
    // 0.2 s at 60 frames a second is 12 frames. The hint test uses these numbers only as ratios
    // between the paces.
    int glideFrames;  // a glide at speed 1 (0.2 s at normal)
};
// Normal has to stay first: the hint test measures the other paces against entry 0.
constexpr Pace kPaces[] = {
    {GameSetting::normal, "normal", 12},
    {GameSetting::fast, "fast", 6},
    {GameSetting::instant, "instant", 0},
};

TEST_F(MotionPaceTest, AGlideTakesItsShareOfTheNormalTime) {
    for (const Pace& pace : kPaces) {
        SCOPED_TRACE(pace.name);
        SetSpeed(pace.speed);
        CardBase& card = *deck[0];
        // Back to the origin for each pace; a card left on the target would need no frames at all.
        card.SetPosition({0, 0, 0});
        const Vector3 target{200, 100, 0};
        card.MoveTo(target, 1, engine::Ease::Linear, false);
        // The glide is over when both the shown position and myPosition have reached the target.
        const int frames =
            FramesUntil([&] { return card.GetPosition().x == target.x && card.myPosition.x == target.x; });
        EXPECT_NEAR(frames, pace.glideFrames, 1);
    }
}

TEST_F(MotionPaceTest, AnInstantDealLaysTheWholeTableAtOnceWithOneSound) {
    SetSpeed(GameSetting::instant);
    auto* dealer = engine::GameObject::Create("Dealer")->AddComponent<DealCardsAni>();
    dealer->StartDeal(deck, &stock(), MoveRule::Instance()->GetCardAnchor(), std::nullopt);
    // The whole table may take one frame at most.
    EXPECT_LE(FramesUntil([&] { return dealer->finish(); }), 1);
    const std::vector<CardAnchor*> columns = MoveRule::Instance()->GetCardAnchor();
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i]->Count(), int(i) + 1);
        EXPECT_TRUE(columns[i]->GetTopCard()->flip);
    }
    EXPECT_EQ(stock().Count(), 24);
    EXPECT_EQ(Played("new_deal-wav"), 1);
}

TEST_F(MotionPaceTest, TheHintFliesFasterAtEachPaceAndLandsWhereItWouldAtNormal) {
    int normalFrames = 0;
    for (const Pace& pace : kPaces) {
        SCOPED_TRACE(pace.name);
        SetSpeed(pace.speed);
        CardBase& card = *deck[1];
        card.SetPosition({0, 0, 0});
        // A new controller for each pace, so nothing carries over from the flight before.
        HintMoveCtrl hint;
        const Vector3 target{0, -400, 0};
        hint.cardList = {&card};
        hint.movePosition = {target};
        const int frames = FramesUntil([&] {
            // The test drives the hint itself, one call before each check, so a jump on the first
            // call counts 0 frames.
            hint.OnHintMove();
            return card.GetPosition().y == target.y;
        });
        if (pace.speed == GameSetting::normal) normalFrames = frames;
        // If the normal flight takes 30 frames, the fast one should take 30 * 6 / 12 = 15 and the
        // instant one 0, give or take 2.
        EXPECT_NEAR(frames, normalFrames * pace.glideFrames / kPaces[0].glideFrames, 2);
    }
    // Keeps the comparison meaningful: with a normal flight of hardly any frames, the slack of 2
    // would let all paces pass.
    EXPECT_GT(normalFrames, 10);
}

}  // namespace
}  // namespace table_test
