// A reusable tree of nodes from the scene data (see Scenes.h for the file format).
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace vellmoor {

class Node;
struct Value;

class Template {
 public:
  /// Throws `DataError` when no template has that name.
  static Template Named(std::string_view name);
  /// The description that a node of a scene or template was built from, to make more like it. The copies start as the
  /// node did, not as it is now. Empty for a node made by code.
  static Template Of(const Node& node);

  explicit operator bool() const { return description != nullptr; }
  /// A new copy, last under `parent` (null: the scene's root), placed before its creation steps run.
  Node* Instantiate(Node* parent, std::optional<Vec3> position = std::nullopt) const;

 private:
  const Value* description = nullptr;
};

}  // namespace vellmoor
