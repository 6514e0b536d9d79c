// Colours and the shape, gradient and shadow helpers every picture is drawn with.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);
Rgb Darker(Rgb c, double t);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills, or strokes with round caps and joins, the current path in one colour.
void Fill(cairo_t* cr, Rgb c, double alpha = 1.0);
void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// Sets a linear gradient source from (x0,y0) in colour a to (x1,y1) in colour b.
void SetLinear(cairo_t* cr, double x0, double y0, Rgb a, double x1, double y1, Rgb b, double alpha = 1.0);
void SetVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alpha = 1.0);
void SetRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alphaIn = 1.0,
               double alphaOut = 1.0);

// Draws the blurred silhouette of the path built by `path` (in the current user space), offset by
// (dx, dy) user units, in `color` with `alpha`, below whatever is drawn next.
void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double dx, double dy, double blur,
                double alpha, Rgb color = {0, 0, 0});

// Draws the blurred glow of the path's outline stroke.
void Glow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double width, double blur, Rgb color,
          double alpha);

// Box blur (three passes, close to a Gaussian) of a whole ARGB image, radius in pixels.
void BlurSurface(cairo_surface_t* surface, int radius);

// Current user-space to device scale (the drawing scale of the picture).
double DeviceScale(cairo_t* cr);

}  // namespace artgen
