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
  AStarManager(const std::vector<bool>& isMapWalk, sPoint goal, int width, int height)
      : IsMapWalk(isMapWalk), isReached(isMapWalk.size()), goal(goal), MapWidth(width), MapHeight(height) {}

  std::vector<sPoint> Search(sPoint start) {
    OpenNode(start, 0, kNoNode);
    while (!openList.empty()) {
      const auto [score, cost, node] = openList.top();
      openList.pop();
      const int x = nodePool[node].PosX, y = nodePool[node].PosY;
      if (sPoint{x, y} == goal) return GetPath(node);
      for (sPoint next : {sPoint{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) OpenNode(next, cost + 1, node);
    }
    return {};
  }

 private:
  static constexpr int kNoNode = -1;

  struct Node {
    /// The fewest steps in which the goal could be reached from here.
    int CalcVirtualCost(sPoint goal) const { return std::abs(goal.x - PosX) + std::abs(goal.y - PosY); }
    int GetScore(sPoint goal) const { return Cost + CalcVirtualCost(goal); }

    int PosX, PosY;
    int Cost;  ///< Steps from the start.
    int parent;
  };
  /// Score, cost and node number, which is also the order of opening: the least of these is the best.
  using Candidate = std::tuple<int, int, int>;

  void OpenNode(sPoint chip, int cost, int parent) {
    if (chip.x < 0 || chip.y < 0 || chip.x >= MapWidth || chip.y >= MapHeight) return;
    const int cell = chip.y * MapWidth + chip.x;
    if (!IsMapWalk[cell] || isReached[cell]) return;
    isReached[cell] = true;
    const Node node{chip.x, chip.y, cost, parent};
    openList.emplace(node.GetScore(goal), cost, static_cast<int>(nodePool.size()));
    nodePool.push_back(node);
  }

  std::vector<sPoint> GetPath(int node) const {
    std::vector<sPoint> path;
    for (; node != kNoNode; node = nodePool[node].parent) path.push_back({nodePool[node].PosX, nodePool[node].PosY});
    return path;
  }

  const std::vector<bool>& IsMapWalk;
  std::vector<bool> isReached;
  sPoint goal;
  int MapWidth;
  int MapHeight;
  std::vector<Node> nodePool;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> openList;
};

}  // namespace

std::vector<sPoint> AStar::Create(const std::vector<bool>& isMapWalk, sPoint start, sPoint goal, int mapWidth,
                                  int mapHeight) {
  return AStarManager(isMapWalk, goal, mapWidth, mapHeight).Search(start);
}

}  // namespace vellmoor
