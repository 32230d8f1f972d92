#include "field/guide/AStar.h"

#include <gtest/gtest.h>

namespace vellmoor {

namespace {

/// The route from S to G as steps (R, L, D, U); "none" when there is none. A "g" is a goal inside a wall.
std::string Steps(const std::vector<std::string>& rows) {
  std::vector<bool> open;
  AStar::sPoint start{-1, 0}, goal;
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < std::ssize(rows[y]); ++x) {
      const char chip = rows[y][x];
      open.push_back(chip != '#' && chip != 'g');
      if (chip == 'S') start = {x, y};
      if (chip == 'G' || chip == 'g') goal = {x, y};
    }
  }
  const auto route = AStar::Create(open, start, goal, std::ssize(rows[0]), std::ssize(rows));
  if (route.empty()) return "none";
  std::string steps;
  for (auto from = route.rbegin(), to = from + 1; to != route.rend(); ++from, ++to) {
    steps += to->x > from->x ? 'R' : to->x < from->x ? 'L' : to->y > from->y ? 'D' : 'U';
  }
  return steps;
}

TEST(RouteSearch, TakesTheShortestWayAndBreaksTiesRightLeftDownUp) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"S..", "...", "..G"}, "RRDD"},
      {{"G..", "...", "..S"}, "LLUU"},
      {{"...", "S#G", "..."}, "DRRU"},
      {{".S.", ".#.", ".G."}, "RDDL"},
      {{"S#G", ".#.", "..."}, "DDRRUU"},
      {{"S#G"}, "none"},
      {{"S.g"}, "none"},
      {{"..G"}, "none"},
  };
  for (const auto& [rows, steps] : cases) EXPECT_EQ(Steps(rows), steps) << rows[0];
}

}  // namespace

}  // namespace vellmoor
