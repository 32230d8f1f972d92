// The four ways that a character can walk and face.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace vellmoor {

/// In the order in which scripts number them.
enum class eDirection { Up, Down, Right, Left };

inline const Vec3 kUpward{0, 1, 0}, kDownward{0, -1, 0}, kRightward{1, 0, 0}, kLeftward{-1, 0, 0};

inline bool IsDirection(int number) {
  return number >= static_cast<int>(eDirection::Up) && number <= static_cast<int>(eDirection::Left);
}

/// Zero for a number that is no direction.
inline Vec3 DirectionVector(int number) {
  return IsDirection(number) ? std::array{kUpward, kDownward, kRightward, kLeftward}[number] : Vec3();
}

inline bool IsZero(Vec3 vector) { return Equal(vector, Vec3()); }

/// The unit vector along the axis that `vector` lies on; zero when it lies on neither.
inline Vec3 AxisOf(Vec3 vector) {
  const Vec3 unit = Normalized(vector);
  for (const Vec3& axis : {kUpward, kDownward, kRightward, kLeftward})
    if (Equal(unit, axis)) return axis;
  return {};
}

/// How far `offset` goes along the unit vector `axis`.
inline float DistanceAlong(Vec3 offset, Vec3 axis) { return offset.x * axis.x + offset.y * axis.y; }

}  // namespace vellmoor
