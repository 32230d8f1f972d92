/*
 * Keeps the tree of nodes and works out where each one lies and whether it is active. A parent
 * owns its children, so moving a node means detaching it and handing its ownership on. Places are
 * not stored but computed from anchors, pivot and offset up through the parents at each call.
 * Activity is stored, and is passed down the branch whenever a node is switched or moved.
 * Destruction and creation steps are left to World.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"

namespace vellmoor {

Node::Node() = default;
Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
  if (!parent) parent = &World::Root();
  Node* node = parent->children.emplace_back(new Node).get();
  node->name = std::move(name);
  node->parent = parent;
  // Needs no callbacks, since a new node has no components yet.
  node->activeInHierarchy = parent->activeInHierarchy;
  return node;
}

void Node::Destroy() { World::Doom(*this); }

void Node::MakePersistent() {
  Node* top = this;
  while (top->Parent()) top = top->Parent();
  // Parent() is null just below the tree's root, so the mark lands on the top node of the scene
  // and not on the root itself.
  top->persistent = true;
}

Rect Node::ParentRect() const { return parent && !isScreenRoot ? parent->LocalRect() : Rect(); }

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  // The pivot picks the point between the two anchors. In a parent spanning -50 to 50, anchors at
  // 0 and 0.5 with a pivot of 0.5 give -50 + 100 * 0.25 = -25.
  return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 Node::Size() const {
  // With the anchors in one point the parent's size does not matter, which saves the walk upwards.
  // Otherwise the node stretches: anchors 0 and 1 in a parent 200 wide, with a sizeDelta of -20,
  // give 180.
  return anchorMin == anchorMax ? sizeDelta : ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void Node::SetSize(Vec2 size) { sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin); }

Vec2 Node::LocalPosition() const { return AnchorPoint(ParentRect()) + AnchoredPosition(); }
void Node::SetLocalPosition(Vec2 p) { SetAnchoredPosition(p - AnchorPoint(ParentRect())); }

Affine Node::LocalToParent(const Rect& parentRect) const {
  return Affine::From(AnchorPoint(parentRect) + AnchoredPosition(), scale, rotation);
}

Affine Node::LocalToWorld() const {
  const Affine own = LocalToParent(ParentRect());
  return Parent() && !isScreenRoot ? parent->LocalToWorld() * own : own;
}

Vec3 Node::WorldPosition() const {
  float depth = 0;
  // Depth is a plain sum up to the root; neither scale, rotation nor a screen root changes it.
  for (const Node* n = this; n; n = n->parent) depth += n->position.z;
  return {LocalToWorld().origin, depth};
}

void Node::SetWorldPosition(Vec3 p) {
  SetLocalPosition(parent->LocalToWorld().Inverse()(Vec2(p)));
  position.z = p.z - parent->WorldPosition().z;
}

void Node::SetActive(bool active) {
  activeSelf = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // The whole branch changes before any callback runs, since a callback may change the tree.
  std::vector<Ref<Component>> changed;
  MarkActivity(changed);
  for (Component* component : changed)
    if (component) component->Refresh();  // Null: a destruction step is hiding what died just before it.
}

void Node::MarkActivity(std::vector<Ref<Component>>& changed) {
  const bool active = activeSelf && parent->activeInHierarchy;
  // Where a node's state stays the same, nothing below it can change either, so the branch is
  // skipped.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) {
    // Tasks end while the branch is being marked, before any component gets its OnDisable.
    if (!active) component->StopAllTasks();
    changed.emplace_back(component.get());
  }
  for (const auto& child : children) child->MarkActivity(changed);
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Ownership is taken out first, because erasing a filled place would destroy the node. A caller
  // that drops the result destroys it too.
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Node::SetParent(Node* newParent) {
  if (!newParent) newParent = &World::Root();
  // Moving a node under itself or its own descendant would cut the branch off in a loop, so the
  // call does nothing.
  if (newParent->IsWithin(*this)) return;
  std::unique_ptr<Node> self = Detach();
  newParent->children.push_back(std::move(self));
  parent = newParent;
  // A move ends the node's own persistence, even a move to the root.
  persistent = false;
  RefreshActivity();
}

Node* Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index].get() : nullptr; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> all;
  for (const auto& child : children) all.push_back(child.get());
  return all;
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  // The node is already out of the list, so the index counts among the others: of three siblings,
  // the first moved to index 2 becomes the last.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const auto descend = [&](const Node* next) {
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : const_cast<Node*>(next);
  };
  // An empty step stays on this node, so "Frame/" finds the same node as "Frame".
  if (first.empty() || first == ".") return descend(this);
  if (first == "..") return descend(parent);
  // Newest first among the roots: a scene's own node hides a persistent one of the same name.
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Node* child = children[parent ? i : children.size() - 1 - i].get();
    // A child whose name fits but lacks the rest of the path does not end the search; the next one
    // of that name is tried.
    if (Node* found = child->name == first ? descend(child) : nullptr) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

Component* Node::Attach(std::unique_ptr<Component> component) {
  component->node = this;
  // The returned pointer stays valid as the list grows, since the list holds owning pointers and
  // not the components themselves.
  return components.emplace_back(std::move(component)).get();
}

void Node::CreateComponents() {
  // The list is complete before the first step runs, so a step may add nodes or components without
  // upsetting this loop.
  for (Component* component : GetComponentsInChildren<Component>(true)) World::Create(*component);
}

}  // namespace vellmoor
