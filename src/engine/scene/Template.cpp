/*
 * Keeps a pointer to a description that it does not own, and makes nodes from it in two steps: the
 * builder adds the tree, then finishes it.
 */
#include "engine/scene/Template.h"

#include "engine/scene/NodeBuilder.h"
#include "engine/scene/SceneLibrary.h"

namespace vellmoor {

Template Template::Named(std::string_view name) {
  Template named;
  named.description = &SceneLibrary::NamedTemplate(name);
  return named;
}

Template Template::Of(const Node& node) {
  Template source;
  source.description = node.description;
  return source;
}

Node* Template::Instantiate(Node* parent, std::optional<Vec3> position) const {
  if (!description) return nullptr;
  NodeBuilder builder;
  Node* node = builder.Add(*description, parent);
  // Without a given position, the node stays where the builder put it.
  if (position) node->position = *position;
  builder.Finish();
  return node;
}

}  // namespace vellmoor
