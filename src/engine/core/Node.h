// A named place in the scene's tree. It owns its children and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vellmoor {

class Component;
struct Value;

class Node : public Object {
 public:
  /// A new empty node, last under `parent`; without one, at the root of the current scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  ~Node() override;
  /// Removes the node and all below it, at the end of the frame.
  void Destroy();
  /// The node's top-most ancestor survives scene loads from now on.
  void MakePersistent();

  std::string name;
  std::string tag;

  // Place. Y points up. Every node is a rectangle; in the world it has no size, and `position` is simply local.

  /// x and y: from the anchor to the pivot (the anchored position). z: depth in the world, larger is further back.
  Vec3 position;
  Vec2 scale{1, 1};
  /// Degrees, counter-clockwise.
  float rotation = 0;
  /// Fractions of the parent's rectangle.
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// Added to the distance between the anchors: with both in one point, the size.
  Vec2 sizeDelta;

  Vec2 AnchoredPosition() const { return Vec2(position); }
  void SetAnchoredPosition(Vec2 p) { position = Vec3(p, position.z); }
  Vec2 Size() const;
  /// Sets `sizeDelta` so that `Size()` is this.
  void SetSize(Vec2 size);
  /// The rectangle around the pivot.
  Rect LocalRect() const { return RectOfSize(Size()); }
  /// From the parent's pivot to this one's.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 p);
  /// In world units; below a screen canvas, in screen pixels from the bottom left.
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  Affine LocalToWorld() const;
  Rect WorldRect() const { return LocalToWorld()(LocalRect()); }
  /// For callers that walk the tree and already know the parent's rectangle.
  Rect RectIn(const Rect& parentRect) const {
    return RectOfSize(parentRect.Size() * (anchorMax - anchorMin) + sizeDelta);
  }
  Affine LocalToParent(const Rect& parentRect) const;
  /// Set by a screen canvas: the node is placed on the screen, whatever its parents do.
  bool isScreenRoot = false;

  // Activity.

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // The tree.

  /// Null at the root of a scene.
  Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// Moves the node, keeping its local place, to be the last child. Null moves it to the root of the current scene.
  void SetParent(Node* newParent);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Null when there is no such child.
  Node* Child(int index) const;
  /// A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones. The index is clamped.
  void SetSiblingIndex(int index);
  /// The node at a path such as "Frame/Mask" or "../Label", active or not; null when there is none.
  Node* Find(std::string_view path) const;
  bool IsWithin(const Node& ancestor) const;
  /// "Canvas/panel/Title", for messages.
  std::string Path() const;

  // Components.

  /// Its creation step runs inside the call.
  template <class T>
  T* AddComponent() {
    auto owned = std::make_unique<T>();
    T* component = owned.get();
    Attach(std::move(owned));
    CreateComponents();
    return component;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  /// The component of the node at `path`; null when either is missing.
  template <class T>
  T* Find(std::string_view path) const {
    const Node* found = Find(path);
    return found ? found->GetComponent<T>() : nullptr;
  }
  /// The first on this node or below it, depth first, on active nodes unless told otherwise.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    Collect(found, includeInactive);
    return found;
  }
  /// The nearest on this node or above it.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent)
      if (T* found = n->GetComponent<T>()) return found;
    return nullptr;
  }

  // For code that builds or walks whole trees.

  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// What the node was built from; null when code made it.
  const Value* description = nullptr;
  /// Adds a component without running its creation step.
  Component* Attach(std::unique_ptr<Component> component);
  /// Runs the creation steps still owed here and below, parents first.
  void CreateComponents();

 private:
  friend class World;
  Node();
  Rect RectOfSize(Vec2 size) const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parentRect) const;
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<Component>>& changed);
  std::unique_ptr<Node> Detach();
  template <class T>
  void Collect(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& component : components)
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    for (const auto& child : children) child->Collect(found, includeInactive);
  }

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool persistent = false;
};

}  // namespace vellmoor
