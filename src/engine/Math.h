/*
 * Plain value types for positions, colours and rectangles, with the arithmetic and interpolation
 * on them. Operations return new values except += and -=, which change their left side. Nothing
 * here checks or clamps its input unless its own comment says so.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies component by component, unlike operator*, which takes one factor for both.
    constexpr Vector2 Scale(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, without a tolerance, so results of different calculations may differ by
    // rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: a distance below 5 is a SqrLength below 25.
    constexpr float SqrLength() const { return x * x + y * y; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vector2 can stand where a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Color {
    // A default Color is opaque white, which changes nothing when multiplied with another colour.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included: two alphas of 0.5 give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Parses "rrggbb" or "rrggbbaa"; returns false on anything else.
    static bool FromHex(const char* hex, int length, Color& out);
};

// Axis-aligned rectangle: x, y is the lower-left corner in y-up spaces.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr bool Contains(Vector2 p) const {
        // All four edges count as inside, so a point on the border shared by two rectangles is in
        // both.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Clamp01(float v) {
    // NaN fails both comparisons and comes back unchanged.
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
constexpr float Lerp(float a, float b, float t) {
    // t is not clamped, so values outside 0 to 1 extrapolate: Lerp(10, 20, 1.5) is 25. Callers
    // that need to stay between a and b clamp t first.
    return a + (b - a) * t;
}
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
constexpr Color Lerp(Color a, Color b, float t) {
    // Alpha is blended like the other channels, independently of them.
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace Mathf

}  // namespace engine
