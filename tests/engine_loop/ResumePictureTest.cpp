// From the splash, a resumed game appears whole: no frame shows the table before its piles and
// figures are in place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../flow/FlowFixture.h"
#include "data/Stats.h"

namespace flow_testing {
namespace {

using platform::DrawRecord;

// The cards of a picture and the figures of its top line (the bars slide in), each with its place.
std::vector<std::string> CardsAndFigures(const std::vector<DrawRecord>& frame, float windowHeight) {
    std::vector<std::string> out;
    for (const DrawRecord& r : frame)
        if (r.name.starts_with("Card-") ||
            (r.kind == DrawRecord::Kind::Text && r.quad.center.y < windowHeight / 10))
            out.push_back(r.name + " at " + std::to_string(std::lround(r.quad.center.x)) + "," +
                          std::to_string(std::lround(r.quad.center.y)));
    return out;
}

bool IsSplash(const std::vector<DrawRecord>& frame) {
    return std::none_of(frame.begin(), frame.end(),
                        [](const DrawRecord& r) { return r.name.starts_with("Card-"); });
}

using ResumePicture = FlowTest;

TEST_F(ResumePicture, TheFirstTableDrawnAfterTheSplashIsTheResumedOneWhole) {
    Settle();
    game().cardDeck->OnTapCard(game().cardDeck->GetTopCard());
    h.Step(30);
    Stats::Instance()->score = 35;
    h.Pause();
    h.Reboot();
    const platform::HeadlessRenderer& renderer = h.platform().headlessRenderer();
    std::int64_t drawn = renderer.framesDrawn();
    ASSERT_TRUE(h.RunUntil([&] {
        if (renderer.framesDrawn() == drawn) return false;
        drawn = renderer.framesDrawn();
        return !IsSplash(renderer.lastFrame());
    }));
    const float height = float(renderer.OutputSize().y);
    const std::vector<std::string> first = CardsAndFigures(renderer.lastFrame(), height);
    Settle();
    EXPECT_EQ(first, CardsAndFigures(renderer.lastFrame(), height));
}

}  // namespace
}  // namespace flow_testing
