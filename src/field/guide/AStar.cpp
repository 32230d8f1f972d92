#include "field/guide/AStar.h"

#include <cstdlib>
#include <functional>
#include <queue>
#include <tuple>

namespace vellmoor {
namespace {

using sPoint = AStar::sPoint;

/// The state of one search. A chip is opened at most once, so its cost and parent never change.
class AStarManager {
 public:
  static constexpr int NO_NODE = -1;

  AStarManager(const std::vector<bool>& isMapWalk, sPoint goal, int width, int height)
      : unopened(isMapWalk), goal(goal), mapWidth(width), mapHeight(height) {}

  std::vector<sPoint> Search(sPoint start) {
    OpenNode(start, 0, NO_NODE);
    while (!openList.empty()) {
      const auto [score, cost, node] = openList.top();
      openList.pop();
      const auto [x, y] = nodePool[node].position;
      if (sPoint{x, y} == goal) return GetPath(node);
      for (sPoint next : {sPoint{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) OpenNode(next, cost + 1, node);
    }
    return {};
  }

 private:
  struct Node {
    sPoint position;
    int parent;
  };
  /// Score, cost and node number, which is also the order of opening: the least of these is the best.
  using Candidate = std::tuple<int, int, int>;

  void OpenNode(sPoint chip, int cost, int parent) {
    if (chip.x < 0 || chip.y < 0 || chip.x >= mapWidth || chip.y >= mapHeight) return;
    const int cell = chip.y * mapWidth + chip.x;
    if (!unopened[cell]) return;
    unopened[cell] = false;
    const int estimate = std::abs(goal.x - chip.x) + std::abs(goal.y - chip.y);
    openList.emplace(cost + estimate, cost, static_cast<int>(nodePool.size()));
    nodePool.push_back({chip, parent});
  }

  std::vector<sPoint> GetPath(int node) const {
    std::vector<sPoint> path;
    for (; node != NO_NODE; node = nodePool[node].parent) path.push_back(nodePool[node].position);
    return path;
  }

  std::vector<bool> unopened;
  sPoint goal;
  int mapWidth;
  int mapHeight;
  std::vector<Node> nodePool;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> openList;
};

}  // namespace

std::vector<sPoint> AStar::Create(const std::vector<bool>& isMapWalk, sPoint start, sPoint goal, int mapWidth,
                                  int mapHeight) {
  return AStarManager(isMapWalk, goal, mapWidth, mapHeight).Search(start);
}

}  // namespace vellmoor
