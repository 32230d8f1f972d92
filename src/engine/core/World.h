// The tree of all nodes, and the passes that call their components.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class World {
 public:
  /// The nameless parent of every root node, persistent or of the current scene.
  static Node& Root();
  /// The first T on an active node, depth first.
  template <class T>
  static T* FindComponent() {
    return Root().GetComponentInChildren<T>();
  }
  template <class T>
  static std::vector<T*> FindComponents(bool includeInactive = false) {
    return Root().GetComponentsInChildren<T>(includeInactive);
  }
  /// Active nodes only.
  static std::vector<Node*> FindTagged(std::string_view tag);

  // For the engine's frame.
  static void RunFirstFrames();
  static void Run(void (Component::*step)());
  static void FlushDestroyed();
  /// Destroys every root that is not persistent, now.
  static void DestroyScene();
  static void DestroyEverything();

 private:
  friend class Node;
  friend class Component;
  static void Create(Component& component);
  static void OweFirstFrame();
  static void Doom(Node& node);
  static void Doom(Component& component);
  static void Bury(const std::vector<Ref<Node>>& nodes, std::vector<Ref<Component>> components);
};

}  // namespace vellmoor
