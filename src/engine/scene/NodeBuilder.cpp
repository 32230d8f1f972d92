/*
 * Builds nodes in two steps. Add makes a branch, sets each node's own keys and attaches components
 * that are still blank, noting each with its entry; Finish then fills those components and runs
 * CreateComponents on the branches added. A path in one component's fields can therefore lead to a
 * node described later, as long as every Add comes before Finish.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLibrary.h"

namespace vellmoor {
namespace {

struct AnchorPreset {
  std::string_view name;
  Vec2 min, max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {0.5, 0.5}, {0.5, 0.5}}, {"top", {0.5, 1}, {0.5, 1}},        {"bottom", {0.5, 0}, {0.5, 0}},
    {"left", {0, 0.5}, {0, 0.5}},       {"right", {1, 0.5}, {1, 0.5}},      {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}},    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},        {"stretch-x", {0, 0.5}, {1, 0.5}},  {"stretch-y", {0.5, 0}, {0.5, 1}},
    {"stretch-top", {0, 1}, {1, 1}},    {"stretch-bottom", {0, 0}, {1, 0}}, {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

/// Reads a node's own keys, and passes over its components and children.
struct NodeFields {
  void Describe(Fields& fields) {
    fields("name", node.name);
    fields("tag", node.tag);
    fields("active", active);
    // The order matters: a preset anchor also sets the pivot, which an explicit `pivot` may then
    // replace, and the margin below works from the final anchors, pivot and position.
    if (const Value* anchor = fields.Take("anchor")) ReadAnchor(fields, *anchor);
    fields("pivot", node.pivot);
    fields("position", node.position);
    fields("size", node.sizeDelta);
    fields("scale", node.scale);
    fields("rotation", node.rotation);
    if (const Value* margin = fields.Take("margin")) ReadMargin(fields, *margin);
    // Build and Finish read the children and components; taking them here keeps RejectUnknown from
    // refusing them.
    fields.Take("children");
    for (const Value& entry : description.items)
      if (SceneLibrary::IsComponent(entry)) fields.Take(entry.key);
  }

  void ReadAnchor(Fields& fields, const Value& anchor) {
    for (const AnchorPreset& preset : kAnchorPresets) {
      if (preset.name != anchor.text) continue;
      node.anchorMin = preset.min;
      node.anchorMax = preset.max;
      node.pivot = (preset.min + preset.max) / 2.f;
      return;
    }
    // Two numbers are one point for both anchors; four are the min and then the max. The pivot is
    // left alone here.
    if (anchor.items.size() != 2 && anchor.items.size() != 4) anchor.Fail("unknown anchor '" + anchor.text + "'");
    std::vector<float> n;
    fields.Read(anchor, n);
    node.anchorMin = {n[0], n[1]};
    node.anchorMax = {n[n.size() - 2], n.back()};
  }

  void ReadMargin(Fields& fields, const Value& value) {
    Insets margin;
    fields.Read(value, margin);
    const Vec2 low(margin.left, margin.bottom), high(margin.right, margin.top);
    for (int axis : {0, 1}) {
      // A margin counts only along an axis on which the anchors stand apart. With left 10, right
      // 30 and pivot 0.5, sizeDelta becomes -40 and position moves by 10 * 0.5 - 30 * 0.5 = -10.
      if (node.anchorMin[axis] == node.anchorMax[axis]) continue;
      node.sizeDelta[axis] = -(low[axis] + high[axis]);
      node.position[axis] += low[axis] * (1 - node.pivot[axis]) - high[axis] * node.pivot[axis];
    }
  }

  Node& node;
  const Value& description;
  bool active = true;
};

/// Adds `enabled` to whatever the component describes.
struct ComponentFields {
  void Describe(Fields& fields) {
    bool enabled = true;
    fields("enabled", enabled);
    component.SetEnabled(enabled);
    component.Describe(fields);
  }

  Component& component;
};

}  // namespace

Node* NodeBuilder::Add(const Value& description, Node* parent) {
  return roots.emplace_back(Build(description, parent));
}

Node* NodeBuilder::Build(const Value& description, Node* parent) {
  Node* node = Node::Create("", parent);
  // Only a pointer is kept, here and in `blanks`, so the description must stay in place for as
  // long as either is used.
  node->description = &description;
  NodeFields own{*node, description};
  Fields::Fill(own, description);
  node->SetActive(own.active);

  for (const Value& entry : description.items) {
    if (!SceneLibrary::IsComponent(entry)) continue;
    auto component = ComponentRegistry::Create(entry.key);
    if (!component) entry.Fail("unknown component '" + entry.key + "'");
    blanks.push_back({node->Attach(std::move(component)), &entry});
  }
  if (const Value* children = description.Find("children"))
    for (const Value& child : children->items) Build(child, node);
  return node;
}

void NodeBuilder::Finish() {
  for (const auto [component, description] : blanks) {
    ComponentFields fields{*component};
    // The component's own node is the starting point for relative paths.
    Fields::Fill(fields, *description, &component->GetNode());
  }
  for (Node* root : roots) root->CreateComponents();
}

}  // namespace vellmoor
