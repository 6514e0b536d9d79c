#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A picture loaded by a backend. Pixel sizes; the backend keeps its own handle.
class Texture {
  public:
    Texture() : id_(nextId_.fetch_add(1, std::memory_order_relaxed)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;
    int width = 0;
    int height = 0;
    std::string name;
    // This texture's own number, never given to another (an address can be reused).
    std::uint64_t id() const { return id_; }

  private:
    static inline std::atomic<std::uint64_t> nextId_{1};
    std::uint64_t id_;
};
using TexturePtr = std::shared_ptr<Texture>;

// A rectangle on the screen in pixels (y down), rotated clockwise by rotation degrees about its centre.
struct ScreenQuad {
    Vector2 center;
    Vector2 size;
    float rotation = 0;
};

struct TextRun {
    std::string text;  // UTF-8
    Color color;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float pixelSize = 24;
    bool bold = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = false;  // wrap at the box width
    float lineSpacing = 1;
};

// Drawing surface of a backend. All positions are screen pixels.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // PNG or JPEG; nullptr when the file cannot be read.
    virtual TexturePtr LoadTexture(const std::string& path) = 0;
    // 32-bit pixels, 0xRRGGBBAA, rows from the top.
    virtual TexturePtr CreateTexture(int width, int height, const std::vector<std::uint32_t>& rgba) = 0;
    virtual Vector2Int OutputSize() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    // source is in texture pixels with the origin at the top-left.
    virtual void DrawTexture(const Texture& texture, const Rect& source, const ScreenQuad& target,
                             Color tint) = 0;
    virtual void FillQuad(const ScreenQuad& target, Color color) = 0;
    // Lays the runs out inside the box (rotation ignored) as the style says.
    virtual void DrawText(const std::vector<TextRun>& runs, const TextStyle& style,
                          const ScreenQuad& box) = 0;
    virtual Vector2 MeasureText(const std::vector<TextRun>& runs, const TextStyle& style,
                                float wrapWidth) = 0;
    virtual void PushClip(const Rect& screenRect) = 0;  // x, y is the top-left corner
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
    // Writes the last finished frame as a PNG; false when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
