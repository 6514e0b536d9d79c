/*
 * Ties a cairo surface's lifetime to its Image: constructors create or take over the surface, and
 * the destructor releases it once.
 */
#include "Image.h"

#include <utility>

namespace artgen {

Image::Image(int width, int height, bool opaque)
    : surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height)) {
}

Image::~Image() {
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

Image::Image(Image&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

// Swapping hands the old surface to the source object, whose destructor later releases it.
Image& Image::operator=(Image&& other) noexcept {
    std::swap(surface_, other.surface_);
    return *this;
}

int Image::Width() const {
    return cairo_image_surface_get_width(surface_);
}
int Image::Height() const {
    return cairo_image_surface_get_height(surface_);
}

bool Image::WritePng(const std::filesystem::path& path) const {
    // Completes pending drawing before the pixels are read.
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
