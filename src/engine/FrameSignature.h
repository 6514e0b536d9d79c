#pragma once
// The signature of a frame: a renderer that draws nothing and sums up every drawing call of a
// frame (textures by their own number, places, colours, texts, styles, clips, the output's size)
// into one 64-bit number. Two frames with the same signature look the same, so the scene renderer
// draws a frame only when its signature differs from the last one drawn. Loading, making textures
// and measuring text go to the real renderer; nothing is allocated.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class FrameSignature : public Renderer {
  public:
    explicit FrameSignature(Renderer& real) : real_(real) {}

    std::uint64_t value() const { return hash_; }

    TexturePtr LoadTexture(const std::string& path) override { return real_.LoadTexture(path); }
    TexturePtr CreateTexture(int width, int height, const std::vector<std::uint32_t>& rgba) override {
        return real_.CreateTexture(width, height, rgba);
    }
    Vector2Int OutputSize() const override { return real_.OutputSize(); }
    Vector2 MeasureText(const std::vector<TextRun>& runs, const TextStyle& style, float wrapWidth) override {
        return real_.MeasureText(runs, style, wrapWidth);
    }

    void BeginFrame(Color clear) override;
    void DrawTexture(const Texture& texture, const Rect& source, const ScreenQuad& target,
                     Color tint) override;
    void FillQuad(const ScreenQuad& target, Color color) override;
    void DrawText(const std::vector<TextRun>& runs, const TextStyle& style, const ScreenQuad& box) override;
    void PushClip(const Rect& screenRect) override;
    void PopClip() override;
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

  private:
    enum class Call : std::uint8_t { Begin, Texture, Fill, Text, Push, Pop };
    void Add(const void* bytes, std::size_t size);
    template <class T>
    void Add(const T& value) {
        Add(&value, sizeof value);
    }
    void Add(Vector2 v);
    void Add(Rect r);
    void Add(Color c);
    void Add(const ScreenQuad& q);

    Renderer& real_;
    std::uint64_t hash_ = 0xcbf29ce484222325ull;  // FNV-1a's offset basis
};

}  // namespace engine
