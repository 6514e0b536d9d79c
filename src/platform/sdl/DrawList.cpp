/*
 * Records a frame as a list of draw commands and compares it with an earlier list to find the part
 * of the screen to draw again. Clear comes before the Adds of a frame, because it sets the size
 * their bounds are cut to. Commands are compared by position in the list, so the order of drawing
 * matters as much as the content.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Linear filtering and the rasteriser's rounding reach a pixel or so beyond a shape's edges.
constexpr int kMargin = 2;

bool Same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && Same(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// Rounds outwards before adding the margin: an extent from 10.2 to 20.5 becomes 8 to 23.
SDL_Rect Around(float left, float top, float right, float bottom) {
    const int x0 = int(std::floor(left)) - kMargin, y0 = int(std::floor(top)) - kMargin;
    const int x1 = int(std::ceil(right)) + kMargin, y1 = int(std::ceil(bottom)) + kMargin;
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Bounds(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Fill) {
        // The extremes of the corners are taken, so a fill may be turned or skewed.
        float left = c.corners[0].position.x, right = left, top = c.corners[0].position.y, bottom = top;
        for (const SDL_Vertex& v : c.corners) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
            top = std::min(top, v.position.y);
            bottom = std::max(bottom, v.position.y);
        }
        return Around(left, top, right, bottom);
    }
    // Half the extent of the target turned about its centre. A 100 by 40 target at 90 degrees has
    // ex 20 and ey 50, so it covers 40 by 100. The absolute values keep the extents from shrinking
    // or turning negative at other angles.
    const double radians = c.angle * std::numbers::pi / 180;
    const float cosine = float(std::fabs(std::cos(radians))), sine = float(std::fabs(std::sin(radians)));
    const float hx = c.target.w / 2, hy = c.target.h / 2;
    const float cx = c.target.x + hx, cy = c.target.y + hy;
    const float ex = hx * cosine + hy * sine, ey = hx * sine + hy * cosine;
    return Around(cx - ex, cy - ey, cx + ex, cy + ey);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    // SDL leaves an empty rectangle out of the union, so a shape that was off the screen before
    // adds only its new place.
    SDL_UnionRect(&a, &b, &out);
    return out;
}
}  // namespace

bool DrawCommand::SameAs(const DrawCommand& o) const {
    // The clip rectangle is compared only when it is in use; leftovers in an unclipped command
    // make no difference.
    if (kind != o.kind || clipped != o.clipped || (clipped && !Same(clip, o.clip))) return false;
    if (kind == Kind::Fill)
        return std::equal(std::begin(corners), std::end(corners), std::begin(o.corners),
                          [](const SDL_Vertex& a, const SDL_Vertex& b) { return Same(a, b); });
    return texture == o.texture && textureId == o.textureId && Same(source, o.source) &&
           Same(target, o.target) && angle == o.angle && flip == o.flip && Same(tint, o.tint);
}

void DrawList::Clear(SDL_Color background, SDL_Point size) {
    commands_.clear();
    background_ = background;
    size_ = size;
}

void DrawList::Add(DrawCommand command) {
    const SDL_Rect shape = Bounds(command);
    const SDL_Rect frame{0, 0, size_.x, size_.y};
    SDL_Rect visible{};
    // A command with nothing visible gets empty bounds but is still added, which keeps the
    // positions in step with the other frame's list.
    if (!SDL_IntersectRect(&shape, &frame, &visible) ||
        (command.clipped && !SDL_IntersectRect(&visible, &command.clip, &visible)))
        visible = {};
    command.bounds = visible;
    commands_.push_back(command);
}

std::optional<SDL_Rect> DrawList::DamageSince(const DrawList& earlier) const {
    const SDL_Rect whole{0, 0, size_.x, size_.y};
    // With another size, background or number of commands, comparing pair by pair would not cover
    // the change, so the whole frame is returned.
    if (size_.x != earlier.size_.x || size_.y != earlier.size_.y || !Same(background_, earlier.background_) ||
        commands_.size() != earlier.commands_.size())
        return whole;
    std::optional<SDL_Rect> damage;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& now = commands_[i];
        const DrawCommand& before = earlier.commands_[i];
        if (now.SameAs(before)) continue;
        // The old place must be cleared and the new one drawn: a shape moved from x 0..10 to
        // 20..30 damages 0..30.
        const SDL_Rect both = Union(now.bounds, before.bounds);
        // A change that lies wholly outside the visible area adds nothing; if no other is found,
        // the result stays nullopt.
        if (!SDL_RectEmpty(&both)) damage = damage ? Union(*damage, both) : both;
    }
    return damage;
}

}  // namespace platform
