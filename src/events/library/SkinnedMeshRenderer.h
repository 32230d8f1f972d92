// Flat-coloured triangles on a node.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Visual.h"

namespace vellmoor {

struct Mesh {
  /// In the node's space.
  std::vector<std::array<Vec2, 3>> triangles;
  Color color;
};

class SkinnedMeshRenderer : public Visual {
 public:
  void Draw(DrawList& list, const Placement& placement) override;

  std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace vellmoor
