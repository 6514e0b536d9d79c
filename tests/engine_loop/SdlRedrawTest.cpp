// The SDL renderer draws a frame again only where it differs from the last one: under SDL's dummy
// video driver and the software renderer, every such frame must look as if drawn whole.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "SoftwareWindow.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Rect;
using engine::Renderer;
using engine::ScreenQuad;
using engine::TexturePtr;

constexpr engine::Vector2Int kSize{200, 120};

// Draws frames into a small software window and reads them back as pixels, so that a frame redrawn
// in part can be compared with the same frame drawn whole.
class SdlRedrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform_ = testing_support::SoftwareWindow(kSize, SOLITAIRE_ASSETS "/Fonts");
        ASSERT_NE(platform_, nullptr);
        // The process id keeps test processes that run side by side from overwriting each other's
        // picture.
        shot_ = fs::path(::testing::TempDir()) / ("redraw_" + std::to_string(getpid()) + ".png");
        // Noise, scaled up past the frame's edges: the hardest picture to redraw in part.
        std::mt19937 random(7);
        std::vector<std::uint32_t> pixels(150 * 90);
        for (auto& p : pixels) p = random() | 0xff;
        backdrop_ = renderer().CreateTexture(150, 90, pixels);
        // Takes further numbers from the same generator, so sprite_ and other_ differ and swapping
        // one for the other is a change that can be seen. The fixed seed gives the same noise in
        // every run.
        for (auto& p : pixels) p = (random() & 0xffffff00) | 0xc0;
        sprite_ = renderer().CreateTexture(150, 90, pixels);
        for (auto& p : pixels) p = (random() & 0xffffff00) | 0xc0;
        other_ = renderer().CreateTexture(150, 90, pixels);
        ASSERT_TRUE(backdrop_ && sprite_ && other_);
    }
    void TearDown() override { fs::remove(shot_); }

    Renderer& renderer() { return platform_->renderer(); }

    // Draws a whole frame: the backdrop first, then the case's own calls. At 237 by 142 about the
    // centre (100, 60) the backdrop reaches from -18.5 to 218.5 across and from -11 to 131 down,
    // so a sprite that moves away uncovers noise that has to be restored exactly.
    void Frame(const std::function<void(Renderer&)>& draw) {
        renderer().BeginFrame(Color::black());
        renderer().DrawTexture(*backdrop_, {0, 0, 150, 90}, {{100, 60}, {237, 142}}, Color::white());
        draw(renderer());
        renderer().EndFrame();
    }
    // Goes through a PNG file and converts it to one fixed pixel format, so that two results can
    // be compared word by word. Returns an empty vector, with a failure recorded, if the picture
    // cannot be loaded.
    std::vector<Uint32> Read() {
        std::vector<Uint32> pixels;
        EXPECT_TRUE(renderer().SaveScreenshot(shot_.string()));
        SDL_Surface* loaded = IMG_Load(shot_.string().c_str());
        EXPECT_NE(loaded, nullptr);
        if (!loaded) return pixels;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        pixels.resize(size_t(kSize.x * kSize.y));
        // Copied row by row because a surface's pitch may be larger than the width times four
        // bytes.
        for (int y = 0; y < kSize.y; ++y)
            std::memcpy(&pixels[size_t(y * kSize.x)],
                        static_cast<const char*>(rgba->pixels) + y * rgba->pitch, size_t(kSize.x) * 4);
        SDL_FreeSurface(rgba);
        return pixels;
    }

    std::unique_ptr<platform::SdlPlatform> platform_;
    fs::path shot_;
    // Declared after platform_, so these are released before the platform whose renderer made
    // them.
    TexturePtr backdrop_, sprite_, other_;
};

TEST_F(SdlRedrawTest, AFrameDrawnWhereItChangedLooksAsIfDrawnWhole) {
    const Rect all{0, 0, 150, 90};
    auto sprite = [&](ScreenQuad at, const TexturePtr& texture) {
        // The position and the texture are captured by value, since the returned function runs
        // after this call's arguments are gone; the source rectangle outlives it in the test's own
        // scope.
        return [&, at, texture](Renderer& r) { r.DrawTexture(*texture, all, at, Color::white()); };
    };
    auto text = [](const char* value) {
        return [value](Renderer& r) {
            engine::TextStyle style;
            style.pixelSize = 20;
            r.DrawText({{value, Color::white()}}, style, {{60, 30}, {80, 30}});
        };
    };
    // The fill spans 40 to 160 across and 20 to 100 down. A clip of {90, 40, 40, 30} leaves 90 to
    // 130 by 40 to 70 of it. When only the clip moves, the fill's own arguments stay equal, so the
    // clip has to count as part of the call.
    auto clippedFill = [](Rect clip, Color color) {
        return [clip, color](Renderer& r) {
            r.PushClip(clip);
            r.FillQuad({{100, 60}, {120, 80}}, color);
            r.PopClip();
        };
    };
    struct Case {
        const char* name;
        std::function<void(Renderer&)> before, after;
    };
    const Case cases[] = {
        {"a sprite moves", sprite({{50, 50}, {30, 20}}, sprite_), sprite({{75, 62}, {30, 20}}, sprite_)},
        {"a sprite moves over part of another",
         [&](Renderer& r) {
             sprite({{100, 60}, {61, 43}}, other_)(r);
             sprite({{70, 40}, {30, 20}}, sprite_)(r);
         },
         [&](Renderer& r) {
             sprite({{100, 60}, {61, 43}}, other_)(r);
             sprite({{74, 43}, {30, 20}}, sprite_)(r);
         }},
        {"a large picture grows", sprite({{100, 60}, {180, 100}}, sprite_),
         sprite({{101, 61}, {190, 110}}, sprite_)},
        {"a sprite turns", sprite({{50, 50}, {30, 20}}, sprite_), sprite({{50, 50}, {30, 20}, 12}, sprite_)},
        {"a sprite leaves the frame", sprite({{190, 50}, {30, 20}}, sprite_),
         sprite({{230, 50}, {30, 20}}, sprite_)},
        {"another texture in the same place", sprite({{50, 50}, {30, 20}}, sprite_),
         sprite({{50, 50}, {30, 20}}, other_)},
        {"a text changes", text("12"), text("13")},
        {"a clipped fill changes colour", clippedFill({90, 40, 40, 30}, {1, 0, 0, 0.5f}),
         clippedFill({90, 40, 40, 30}, {0, 0, 1, 0.5f})},
        {"a clip moves", clippedFill({90, 40, 40, 30}, {1, 0, 0, 0.5f}),
         clippedFill({110, 60, 40, 30}, {1, 0, 0, 0.5f})},
        {"a call is added", text("12"),
         [&](Renderer& r) {
             text("12")(r);
             sprite({{150, 90}, {30, 20}}, sprite_)(r);
         }},
    };
    auto& sdl = static_cast<platform::SdlRenderer&>(renderer());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the last frame, so a case does not depend on the picture left by the one before.
        sdl.Invalidate();
        Frame(c.before);
        // The frame under test: it follows a different one, so only the differing parts need to be
        // drawn.
        Frame(c.after);
        const std::vector<Uint32> redrawn = Read();
        // With the last frame forgotten, the same calls are drawn in full and give the picture to
        // compare with.
        sdl.Invalidate();
        Frame(c.after);
        const std::vector<Uint32> whole = Read();
        // The loop below indexes both vectors by the length of one.
        ASSERT_EQ(redrawn.size(), whole.size());
        // Counted rather than compared as vectors, so a failure tells how many pixels differ
        // instead of printing thousands; not one may.
        int differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += redrawn[i] != whole[i];
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(SdlRedrawTest, AFrameLikeTheLastLeavesThePictureAsItWas) {
    auto sprite = [&](Renderer& r) {
        r.DrawTexture(*sprite_, {0, 0, 150, 90}, {{50, 50}, {30, 20}}, Color::white());
    };
    Frame(sprite);
    const std::vector<Uint32> first = Read();
    // The same calls again, with no Invalidate between, so there is no difference to draw.
    Frame(sprite);
    EXPECT_EQ(Read(), first);
}

}  // namespace
