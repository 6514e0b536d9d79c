// The SDL renderer under SDL's dummy video driver and the software renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "SoftwareWindow.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::ScreenQuad;
using engine::TextAnchor;
using engine::TextRun;
using engine::TextStyle;
using engine::Vector2;

// The window's size; the buffer and the loops over its pixels rely on a screenshot having exactly
// these dimensions.
constexpr engine::Vector2Int kSize{200, 120};

// Starts inside out, with left and top at the far edge and right and bottom at -1, so the first
// inked pixel sets all four sides and any() stays false without one.
struct Ink {
    int left = kSize.x, top = kSize.y, right = -1, bottom = -1;  // right and bottom exclusive
    bool any() const { return right >= 0; }
};

class SdlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform_ = testing_support::SoftwareWindow(kSize, SOLITAIRE_ASSETS "/Fonts");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // renderer without checking it.
        ASSERT_NE(platform_, nullptr);
        shot_ = fs::path(::testing::TempDir()) / ("renderer_" + std::to_string(getpid()) + ".png");
    }
    void TearDown() override { fs::remove(shot_); }

    engine::Renderer& renderer() { return platform_->renderer(); }

    // Reads the finished frame back through a screenshot.
    void ReadFrame() {
        ASSERT_TRUE(renderer().SaveScreenshot(shot_.string()));
        SDL_Surface* loaded = IMG_Load(shot_.string().c_str());
        ASSERT_NE(loaded, nullptr);
        // Fixes the byte order to red, green, blue, alpha whatever the PNG held, so that At can
        // copy a pixel straight into an SDL_Color.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        ASSERT_EQ(rgba->w, kSize.x);
        ASSERT_EQ(rgba->h, kSize.y);
        pixels_.resize(size_t(kSize.x * kSize.y));
        // Copied row by row, because a surface's pitch may be larger than its width times four.
        for (int y = 0; y < kSize.y; ++y)
            std::memcpy(&pixels_[size_t(y * kSize.x)],
                        static_cast<const char*>(rgba->pixels) + y * rgba->pitch, size_t(kSize.x) * 4);
        SDL_FreeSurface(rgba);
    }
    // Needs a ReadFrame before it and a point inside the window; it checks neither.
    SDL_Color At(int x, int y) const {
        SDL_Color c;
        std::memcpy(&c, &pixels_[size_t(y * kSize.x + x)], 4);
        return c;
    }
    // The bounding box of every pixel that is not black.
    Ink FindInk() const {
        Ink ink;
        for (int y = 0; y < kSize.y; ++y)
            for (int x = 0; x < kSize.x; ++x) {
                SDL_Color c = At(x, y);
                if (c.r + c.g + c.b == 0) continue;
                // Right and bottom lie one past the pixel, so right - left is the width: ink in
                // columns 10 to 12 gives 10 and 13.
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
        return ink;
    }

    std::unique_ptr<platform::SdlPlatform> platform_;
    fs::path shot_;
    std::vector<Uint32> pixels_;
};

// Measuring and drawing must agree: the ink of a drawn text has to lie in a rectangle of the
// measured size, placed by the anchor.
TEST_F(SdlRendererTest, TextLandsInsideItsMeasuredSizeWhereTheAnchorPutsIt) {
    const std::vector<TextRun> runs{{"Hello, ", Color::white()}, {"world", {1, 0.5f, 0.5f, 1}}};
    const ScreenQuad box{{100, 60}, {180, 100}};  // left 10, top 10, right 190, bottom 110
    struct Case {
        TextAnchor anchor;
        float left, top;  // of the measured size, as a share of the room the box leaves around it
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          Case{TextAnchor::LowerRight, 1, 1}}) {
        SCOPED_TRACE(int(c.anchor));
        TextStyle style;
        style.pixelSize = 20;
        style.anchor = c.anchor;
        // A width of 0 measures without a limit.
        Vector2 size = renderer().MeasureText(runs, style, 0);
        ASSERT_GT(size.x, 40);
        ASSERT_GT(size.y, 15);
        renderer().BeginFrame(Color::black());
        renderer().DrawText(runs, style, box);
        renderer().EndFrame();
        ReadFrame();

        Ink ink = FindInk();
        ASSERT_TRUE(ink.any());
        // The room left over is shared out by the anchor: a text 100 wide in the 180 wide box
        // leaves 80, so it starts at 10, 50 or 90. The checks below allow one pixel for rounding.
        float left = 10 + (180 - size.x) * c.left, top = 10 + (100 - size.y) * c.top;
        EXPECT_GE(float(ink.left), left - 1);
        EXPECT_GE(float(ink.top), top - 1);
        EXPECT_LE(float(ink.right), left + size.x + 1);
        EXPECT_LE(float(ink.bottom), top + size.y + 1);
        // Without this a single stray dot inside the rectangle would pass. Only the width is
        // tested, as glyphs need not fill the height of their line.
        EXPECT_GT(float(ink.right - ink.left), size.x * 0.8f);
    }
}

// The Japanese text has no blanks, so it can only fit into 80 pixels if breaks are allowed between
// its characters.
TEST_F(SdlRendererTest, WrapsAtTheWidthBetweenWordsAndAnywhereInCjk) {
    for (const char* text : {"one two three four five", "新しいゲームを始める"}) {
        SCOPED_TRACE(text);
        TextStyle style;
        style.pixelSize = 18;
        style.wrap = true;
        const std::vector<TextRun> runs{{text, Color::white()}};
        Vector2 line = renderer().MeasureText(runs, style, 0);
        Vector2 wrapped = renderer().MeasureText(runs, style, 80);
        ASSERT_GT(line.x, 80);
        EXPECT_LE(wrapped.x, 80);
        EXPECT_GE(wrapped.y, line.y * 2);
    }
}

// Five characters where four fit would break as 4 + 1. The lone last character must pull its
// neighbour down, giving 3 + 2, the same size as the text with that break written in.
TEST_F(SdlRendererTest, ACjkCharacterWrappedOntoALastLineOfItsOwnTakesTheOneBeforeItAlong) {
    TextStyle style;
    style.pixelSize = 18;
    style.wrap = true;
    auto measure = [&](const char* text, float width) {
        return renderer().MeasureText({{text, Color::white()}}, style, width);
    };
    const float fourCharacters = measure("一次翻一", 0).x;
    // One pixel more than four characters need, so rounding cannot push the fourth one down.
    const Vector2 wrapped = measure("一次翻一张", fourCharacters + 1);
    const Vector2 expected = measure("一次翻\n一张", 0);
    EXPECT_FLOAT_EQ(wrapped.x, expected.x);
    EXPECT_FLOAT_EQ(wrapped.y, expected.y);
    // Ten characters break as 4 + 4 + 2; the last line already has two, so nothing moves.
    EXPECT_FLOAT_EQ(measure("新しいゲームを始める", 80).y, measure("新しいゲ\nームを始\nめる", 0).y)
        << "a last line of two stays";
}

// Clips nest: the outer one shows x and y from 20 up to 70, and the inner one, from 100 and 80,
// shares no pixel with it. An empty overlap must hide everything, not lift the clip.
TEST_F(SdlRendererTest, ClipsToTheInnermostRectangleUntilPopped) {
    const ScreenQuad everything{{100, 60}, {200, 120}};
    renderer().BeginFrame(Color::black());
    renderer().PushClip({20, 20, 50, 50});
    renderer().FillQuad(everything, Color::white());
    renderer().PushClip({100, 80, 10, 10});  // outside the outer clip: nothing shows
    renderer().FillQuad(everything, {1, 0, 0, 1});
    renderer().PopClip();
    renderer().PopClip();
    // Drawn after both pops at a place the outer clip would have hidden, so it shows only if no
    // clip is left.
    renderer().FillQuad({{150, 100}, {10, 10}}, {0, 0, 1, 1});
    renderer().EndFrame();
    ReadFrame();

    EXPECT_EQ(At(10, 10).r, 0);
    EXPECT_EQ(At(30, 30).r, 255);
    EXPECT_EQ(At(30, 30).g, 255);
    // Inside the inner rectangle alone: red here would mean that it had replaced the outer one.
    EXPECT_EQ(At(105, 85).r, 0);
    EXPECT_EQ(At(150, 100).b, 255);
}

// The quad turns about its centre: a bar 80 wide and 10 high at (100, 60) then covers x 95 to 105
// and y 20 to 100. The first point is painted only after the turn, the second only without it.
TEST_F(SdlRendererTest, RotatedQuadsTurnClockwise) {
    renderer().BeginFrame(Color::black());
    renderer().FillQuad({{100, 60}, {80, 10}, 90}, Color::white());
    renderer().EndFrame();
    ReadFrame();

    EXPECT_EQ(At(100, 25).r, 255);  // a tall bar now
    EXPECT_EQ(At(130, 60).r, 0);
}

// A picture drawn in pieces that meet at fractional pixels, as a sliced image is at most window
// sizes: no pixel between two pieces is left unpainted.
TEST_F(SdlRendererTest, PiecesThatMeetAtAFractionalPixelLeaveNoGap) {
    const engine::TexturePtr white =
        renderer().CreateTexture(4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFFu));
    ASSERT_NE(white, nullptr);
    const engine::Rect source{0, 0, 4, 4};
    renderer().BeginFrame(Color::black());
    // Each piece starts where the last ended: the edges lie at 10.3, 23.75, 51.45, 60.8 and 91.9,
    // so every join falls within a pixel.
    float x = 10.3f;
    for (const float width : {13.45f, 27.7f, 9.35f, 31.1f}) {
        renderer().DrawTexture(*white, source, {{x + width / 2, 30.6f}, {width, 20.4f}}, Color::white());
        x += width;
    }
    renderer().EndFrame();
    ReadFrame();

    // Tests columns 12 to 89, leaving out the two outer ends, where a pixel may rightly be half
    // covered. Row 30 lies well inside the pieces, which run from 20.4 to 40.8.
    for (int column = 12; column < int(x) - 1; ++column) EXPECT_EQ(At(column, 30).r, 255) << column;
}

// SetUp opens the window but draws nothing, so there is no finished frame to save.
TEST_F(SdlRendererTest, NoScreenshotBeforeAFrameIsFinished) {
    EXPECT_FALSE(renderer().SaveScreenshot(shot_.string()));
}

}  // namespace
