/*
 * Renders each recipe and checks its samples for quiet ends, a centred mean, the planned peak, a
 * bounded length and a repeatable result. It then adds up the encoded size of the whole set and
 * takes one encoded WAV apart field by field, using two small readers for little-endian numbers
 * and four-letter tags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "Buffer.h"
#include "Mastering.h"
#include "Recipes.h"
#include "Wav.h"

namespace soundgen {

// gtest finds this through the namespace of Recipe, so it stands outside the unnamed namespace
// below; failures then print the name.
void PrintTo(const Recipe& recipe, std::ostream* os) {
    *os << recipe.name;
}

namespace {

class RecipeTest : public ::testing::TestWithParam<Recipe> {
  protected:
    void SetUp() override { samples_ = Render(GetParam()); }
    std::vector<std::int16_t> samples_;
};

TEST_P(RecipeTest, EndsAreSilentAndCentred) {
    // front() and back() need at least one sample.
    ASSERT_FALSE(samples_.empty());
    EXPECT_LE(std::abs(samples_.front()), 1);
    EXPECT_LE(std::abs(samples_.back()), 1);
    // The seed 0.0 makes the sum a double; an int seed would add in int and cut off fractions.
    const double mean =
        std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
    EXPECT_LE(std::abs(mean), 1.0);
}

TEST_P(RecipeTest, PeakMatchesLoudnessPlan) {
    const auto [low, high] = std::minmax_element(samples_.begin(), samples_.end());
    // Both extremes count: a low of -20000 and a high of 15000 give a peak of 20000.
    const int peak = std::max(std::abs(int{*low}), std::abs(int{*high}));
    EXPECT_NEAR(peak, PeakSample(GetParam().peakDbfs), 1);
}

TEST_P(RecipeTest, LengthWithinBound) {
    EXPECT_GT(samples_.size(), ToSamples(0.05));
    EXPECT_LE(samples_.size(), ToSamples(GetParam().maxSeconds));
}

TEST_P(RecipeTest, RendersIdenticallyTwice) {
    // Compared with the rendering SetUp made, so state carried from one call to the next would
    // show here.
    EXPECT_EQ(Render(GetParam()), samples_);
}

std::string TestName(const ::testing::TestParamInfo<Recipe>& sound) {
    std::string name(sound.param.name);
    // gtest takes only letters, digits and underscores in a parameter name.
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllSounds, RecipeTest, ::testing::ValuesIn(Recipes().begin(), Recipes().end()),
                         TestName);

TEST(SoundSet, AllFilesTogetherStayUnderOneMegabyte) {
    std::size_t bytes = 0;
    for (const Recipe& recipe : Recipes()) bytes += EncodeWav(Render(recipe)).size();
    EXPECT_LT(bytes, 1000u * 1000u);
}

std::uint32_t ReadLe(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    // The lowest byte comes first: 0x44, 0xAC gives 0xAC44 = 44100. at() throws past the end.
    for (int i = 0; i < count; ++i) v |= std::uint32_t{bytes.at(at + i)} << (8 * i);
    return v;
}

std::string ReadTag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(Wav, HeaderAndSamplesParseBack) {
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    const std::vector<std::uint8_t> bytes = EncodeWav(samples);

    // Six samples make 44 + 12 = 56 bytes; the reads below rely on that size.
    ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
    EXPECT_EQ(ReadTag(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and itself, 8 bytes: 48 here.
    EXPECT_EQ(ReadLe(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(ReadTag(bytes, 8), "WAVE");
    EXPECT_EQ(ReadTag(bytes, 12), "fmt ");
    EXPECT_EQ(ReadLe(bytes, 16, 4), 16u);
    EXPECT_EQ(ReadLe(bytes, 20, 2), 1u);      // PCM
    EXPECT_EQ(ReadLe(bytes, 22, 2), 1u);      // mono
    EXPECT_EQ(ReadLe(bytes, 24, 4), 44100u);  // sample rate
    EXPECT_EQ(ReadLe(bytes, 28, 4), 88200u);  // byte rate
    EXPECT_EQ(ReadLe(bytes, 32, 2), 2u);      // block align
    EXPECT_EQ(ReadLe(bytes, 34, 2), 16u);     // bits per sample
    EXPECT_EQ(ReadTag(bytes, 36), "data");
    EXPECT_EQ(ReadLe(bytes, 40, 4), 2 * samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cast brings the sign back: bytes FF FF read as 65535 and become -1.
        EXPECT_EQ(static_cast<std::int16_t>(ReadLe(bytes, 44 + 2 * i, 2)), samples[i]) << "sample " << i;
    }
}

}  // namespace
}  // namespace soundgen
