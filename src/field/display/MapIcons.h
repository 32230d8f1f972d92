#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace vellmoor {

class FieldScene;
class Node;

/// What the minimap and the big map have in common: which objects they mark, and where.
struct MapIcons {
  struct Marked {
    Node* object;
    int icon;
  };

  /// The chests and then the gates that wait to be opened.
  static std::vector<Marked> ClosedObjects(const FieldScene& field);
  /// Where a world position falls on a picture of the map, from the picture's top left.
  static Vec2 Project(const FieldScene& field, Vec3 position, Vec2 pictureSize);
  /// A shown copy of `pattern`, beside it. An icon that the sheet lacks shows nothing.
  static Node* Copy(const Node& pattern, Vec2 position, int icon);
};

}  // namespace vellmoor
