#pragma once

#include <vector>

namespace vellmoor {

/// Four-neighbour route search over a grid of passable chips.
class AStar {
 public:
  struct sPoint {
    int x = 0;
    int y = 0;
    bool operator==(const sPoint&) const = default;
  };

  /// The shortest route, goal first and start last; empty when there is none.
  /// `isMapWalk` is row-major. Among equally good chips the one nearer the start is tried first, then the one
  /// opened first; neighbours open right, left, down, up.
  static std::vector<sPoint> Create(const std::vector<bool>& isMapWalk, sPoint start, sPoint goal, int mapWidth,
                                    int mapHeight);
};

}  // namespace vellmoor
