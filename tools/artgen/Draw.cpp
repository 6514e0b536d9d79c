/*
 * Supplies the colour, path, gradient and blur helpers that the pictures are drawn with. Path
 * helpers only add to the current path; a later fill or stroke paints and consumes it, using
 * whichever source was set last. Shadows and glows share one route: the shape is drawn on a
 * scratch image, blurred there as raw pixels, and laid back onto the target.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Image.h"

namespace artgen {

// A t of 0 gives a and 1 gives b; a channel going from 0.2 to 1 at t 0.5 gives 0.6. t is not
// clamped, so values outside 0 to 1 overshoot.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) {
    return Mix(c, {1, 1, 1}, t);
}
Rgb Darker(Rgb c, double t) {
    return Mix(c, {0, 0, 0}, t);
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void Fill(cairo_t* cr, Rgb c, double alpha) {
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that the corners cannot overlap: a 20 × 4 box
    // asked for radius 10 gets 2.
    r = std::min({r, w / 2, h / 2});
    const double pi = std::numbers::pi;
    // Starts afresh so that no line is drawn from an earlier point. The four arcs then run
    // clockwise on screen, and cairo adds the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 1.5 * pi);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up, plus turn, and alternates outer and inner corners. With 5 points
        // there are 10 corners, 36 degrees apart.
        const double a = -std::numbers::pi / 2 + turn + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

namespace {

void SetPattern(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this releases only the creator's;
    // without it each gradient would leak.
    cairo_pattern_destroy(p);
}

void AddStop(cairo_pattern_t* p, double at, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

}  // namespace

// Beyond the two end points cairo continues the end colours, so a shape may reach past the
// gradient line.
void SetLinear(cairo_t* cr, double x0, double y0, Rgb a, double x1, double y1, Rgb b, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStop(p, 0, a, alpha);
    AddStop(p, 1, b, alpha);
    SetPattern(cr, p);
}

void SetVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alpha) {
    SetLinear(cr, 0, y0, top, 0, y1, bottom, alpha);
}

void SetRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alphaIn,
               double alphaOut) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(p, 0, inner, alphaIn);
    AddStop(p, 1, outer, alphaOut);
    SetPattern(cr, p);
}

// Measures how many device pixels one unit along x covers. The length is right under rotation as
// well, but an uneven scale would be judged by x alone.
double DeviceScale(cairo_t* cr) {
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

namespace {

// One horizontal box-blur pass over every row of a w × h grid of 4-byte pixels with the given stride.
void BlurRows(unsigned char* data, int w, int h, int stride, int step, int radius) {
    // Each row is copied first, because the results overwrite the pixels that later sums still
    // need.
    std::vector<unsigned char> line(static_cast<size_t>(w) * 4);
    const int span = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        for (int i = 0; i < w; ++i)
            for (int c = 0; c < 4; ++c) line[static_cast<size_t>(i) * 4 + c] = row[i * step + c];
        for (int c = 0; c < 4; ++c) {
            int sum = 0;
            // Primes the window centred on pixel 0, repeating the edge pixel where it hangs
            // outside. With radius 1 the sum is line[0] + line[0] + line[1].
            for (int i = -radius; i <= radius; ++i)
                sum += line[static_cast<size_t>(std::clamp(i, 0, w - 1)) * 4 + c];
            for (int i = 0; i < w; ++i) {
                row[i * step + c] = static_cast<unsigned char>(sum / span);
                // Slides the window one pixel by adding the one that enters and removing the one
                // that leaves, so the cost per pixel does not grow with the radius. Both indices
                // are clamped as in the priming loop, or the sum would drift.
                sum += line[static_cast<size_t>(std::min(i + radius + 1, w - 1)) * 4 + c];
                sum -= line[static_cast<size_t>(std::max(i - radius, 0)) * 4 + c];
            }
        }
    }
}

// Blurs the columns by treating them as rows of a transposed view.
void BlurColumns(unsigned char* data, int w, int h, int stride, int radius) {
    // Same running sum as BlurRows, with the column gathered into a compact buffer and the stride
    // used to step between pixels.
    std::vector<unsigned char> line(static_cast<size_t>(h) * 4);
    const int span = 2 * radius + 1;
    for (int x = 0; x < w; ++x) {
        for (int i = 0; i < h; ++i)
            for (int c = 0; c < 4; ++c)
                line[static_cast<size_t>(i) * 4 + c] = data[static_cast<ptrdiff_t>(i) * stride + x * 4 + c];
        for (int c = 0; c < 4; ++c) {
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += line[static_cast<size_t>(std::clamp(i, 0, h - 1)) * 4 + c];
            for (int i = 0; i < h; ++i) {
                data[static_cast<ptrdiff_t>(i) * stride + x * 4 + c] = static_cast<unsigned char>(sum / span);
                sum += line[static_cast<size_t>(std::min(i + radius + 1, h - 1)) * 4 + c];
                sum -= line[static_cast<size_t>(std::max(i - radius, 0)) * 4 + c];
            }
        }
    }
}

}  // namespace

// Works in place on an image surface with 4 bytes per pixel; a radius below 1 leaves it unchanged.
// The flush and mark-dirty calls must surround the direct pixel access so that cairo's view stays
// in step.
void BlurSurface(cairo_surface_t* surface, int radius) {
    if (radius < 1) return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Three box passes in each direction come close to a Gaussian blur. Each uses half the radius,
    // but at least 1: radius 6 gives passes of 3, a window of 7 pixels.
    const int pass = std::max(1, radius / 2);
    for (int i = 0; i < 3; ++i) {
        BlurRows(data, w, h, stride, 4, pass);
        BlurColumns(data, w, h, stride, pass);
    }
    cairo_surface_mark_dirty(surface);
}

namespace {

// Renders `paint` into a scratch image the size of the target with the same transform, blurs it,
// and composites it onto the target.
void BlurredLayer(cairo_t* cr, double blur, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* target = cairo_get_target(cr);
    Image layer(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    {
        Context lc(layer);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // Sharing the transform makes the shape land on the same pixels as it would on the target.
        cairo_set_matrix(lc, &m);
        paint(lc);
    }
    // The blur is given in drawing units and converted to pixels: 3 units at a scale of 2 blurs by
    // 6.
    BlurSurface(layer.Surface(), static_cast<int>(std::lround(blur * DeviceScale(cr))));
    Saved s(cr);
    // The layer is already in device pixels, so the target's transform must not be applied a
    // second time. The target's clip still holds.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.Surface(), 0, 0);
    cairo_paint(cr);
}

}  // namespace

void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double dx, double dy, double blur,
                double alpha, Rgb color) {
    BlurredLayer(cr, blur, [&](cairo_t* lc) {
        // Moving the origin before the path is built shifts the shadow without the caller's path
        // knowing about it.
        cairo_translate(lc, dx, dy);
        path(lc);
        SetColor(lc, color, alpha);
        cairo_fill(lc);
    });
}

void Glow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double width, double blur, Rgb color,
          double alpha) {
    BlurredLayer(cr, blur, [&](cairo_t* lc) {
        path(lc);
        SetColor(lc, color, alpha);
        // The stroke is centred on the path, so half the width lies on each side before the blur
        // spreads it.
        cairo_set_line_width(lc, width);
        cairo_stroke(lc);
    });
}

}  // namespace artgen
