// Vectors, colours, rectangles and the few number rules that the whole game shares.
#pragma once

#define GLM_FORCE_CTOR_INIT
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace vellmoor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

/// Truncates toward zero and saturates; NaN gives 0. The only way game code turns a float into an int.
int ToInt(float value);

inline float Clamp01(float value) { return value > 1 ? 1 : value > 0 ? value : 0; }
/// `t` is clamped to 0..1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
/// How far `elapsed` is through `duration`, 0..1. A duration of zero or less is already over.
inline float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

float Length(Vec2 v);
float Length(Vec3 v);
/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// Equal within a squared distance of 1e-10. Use this, not ==, on positions and directions.
bool Equal(Vec2 a, Vec2 b);
bool Equal(Vec3 a, Vec3 b);

/// Channels run from 0 to 1. In data: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// From 0xRRGGBB.
  static constexpr Color Rgb(unsigned rgb) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, 1};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {XMax(), YMax()}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  /// The low edges are inside, the high edges outside.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
  bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
  Rect Intersection(const Rect& o) const;
  /// The rectangle between two opposite corners, in either order.
  static Rect Between(Vec2 a, Vec2 b);
  bool operator==(const Rect&) const = default;
};

/// Distances from the four sides of a rectangle. In data: one number, or [left, right, top, bottom].
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// A two-dimensional scale, rotation and offset.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  /// `degrees` turn counter-clockwise.
  static Affine From(Vec2 position, Vec2 scale, float degrees = 0);
  Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  /// The upright box around the moved rectangle.
  Rect operator()(const Rect& rect) const;
  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const;
  /// A transform that flattens everything has no inverse; it then maps every point far away.
  Affine Inverse() const;
};

/// A value over time, linear between its keys and held outside them. In data: [[time, value], ...].
struct Curve {
  std::vector<Vec2> keys;

  /// An empty curve is 0.
  float Evaluate(float time) const;
};

}  // namespace vellmoor
