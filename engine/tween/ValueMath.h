/*
 * Gives tween templates the same three operations under the same names for float, Vec2, Vec3 and
 * Color, so code written for a type T finds the right overload.
 */
#pragma once

#include "engine/Math.h"

// Arithmetic the tweens need on every value type they move.
namespace engine::tween_detail {

inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
// Channels, alpha included, are not clamped: 0.8 and 0.5 give 1.3.
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Sub(float a, float b) {
    return a - b;
}
inline Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Sub(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Scale(float a, float s) {
    return a * s;
}
inline Vec2 Scale(Vec2 a, float s) {
    return a * s;
}
inline Vec3 Scale(Vec3 a, float s) {
    return a * s;
}
inline Color Scale(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

}  // namespace engine::tween_detail
