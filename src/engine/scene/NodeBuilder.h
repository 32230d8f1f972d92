// Makes nodes from their descriptions: first all nodes and components, then their fields, then their creation steps.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Value.h"

namespace vellmoor {

class NodeBuilder {
 public:
  /// Makes the branch, with its components still blank.
  Node* Add(const Value& description, Node* parent);
  /// Sets every field and reference, then runs the creation steps.
  void Finish();

 private:
  struct Blank {
    Component* component;
    const Value* fields;
  };
  Node* Build(const Value& description, Node* parent);

  std::vector<Node*> roots;
  std::vector<Blank> blanks;
};

}  // namespace vellmoor
