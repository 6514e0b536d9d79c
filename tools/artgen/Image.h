// An owned cairo image surface and a drawing context bound to it.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace artgen {

class Image {
  public:
    Image() = default;
    Image(int width, int height, bool opaque = false);
    ~Image();
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    cairo_surface_t* Surface() const { return surface_; }
    int Width() const;
    int Height() const;
    bool WritePng(const std::filesystem::path& path) const;

  private:
    cairo_surface_t* surface_ = nullptr;
};

// A cairo context drawing into an image; released when it goes out of scope.
class Context {
  public:
    explicit Context(const Image& image) : cr_(cairo_create(image.Surface())) {}
    explicit Context(cairo_surface_t* surface) : cr_(cairo_create(surface)) {}
    ~Context() { cairo_destroy(cr_); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    operator cairo_t*() const { return cr_; }

  private:
    cairo_t* cr_;
};

// Saves the context state and restores it at the end of the scope.
class Saved {
  public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace artgen
