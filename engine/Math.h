/*
 * Plain value types for points, colours and rectangles, whose arithmetic returns new values and
 * leaves the operands unchanged. Equality is exact, component by component, so computed floats
 * that should match may still differ by rounding. Arguments aren't checked or clamped.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    // hypot avoids overflow in the intermediate squares.
    float Length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr Vec2 XY() const { return {x, y}; }
};

// Colour with components in 0..1, as the tweens interpolate them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(Color a, Color b) = default;
    // Takes the low 24 bits as red, green, blue: 0xFF8000 gives r 1, g 128/255 (about 0.502) and b
    // 0. Alpha is passed separately.
    static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
                static_cast<float>(rgb & 0xff) / 255.f, alpha};
    }
};

// Axis-aligned rectangle: x, y is the top-left corner in screen space.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Left and top edges are inside, right and bottom ones outside: with x 0 and width 10, 0 is in
    // and 10 is out. An empty rectangle contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    friend constexpr bool operator==(Rect a, Rect b) = default;
};

// A t outside 0..1 extrapolates: Lerp(10, 20, 1.5) is 25.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
