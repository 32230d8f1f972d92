// Works templates, parameters and styles into plain descriptions of nodes.
#pragma once

#include <string>

#include "engine/scene/Value.h"

namespace vellmoor {

/// The results last as long as the engine. Every function throws `DataError`.
class SceneLibrary {
 public:
  /// The list of the scene file's root nodes.
  static const Value& Scene(const std::string& name);
  static const Value& NamedTemplate(std::string_view name);
  /// In a node's description, the keys that start with a capital letter are its components.
  static bool IsComponent(const Value& entry);
  static void Reset();
};

}  // namespace vellmoor
