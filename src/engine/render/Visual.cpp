/*
 * Walks the node tree from the root and turns what it meets into a draw list. A Placement is
 * handed down by value, so whatever a node or its visuals change in it reaches that node's branch
 * and never its siblings. DrawAll clears the list, goes through the hidden visuals first if the
 * screen is covered, then draws the visible ones and sorts the result last.
 */
#include "engine/render/Visual.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Glyphs.h"

namespace vellmoor {
namespace {

using Visitor = std::function<void(Visual&, const Placement&)>;

Visual* EnabledVisual(Component& component) { return component.IsActiveAndEnabled() ? component.AsVisual() : nullptr; }

/// With `hiddenToo`, inactive nodes and disabled visuals are visited as well.
void VisitBranch(const Node& node, Placement placement, const Visitor& visit, bool hiddenToo = false) {
  // A screen root drops the camera's and its ancestors' transforms, but keeps their clip, alpha
  // and layer.
  if (node.isScreenRoot) {
    placement.toScreen = {};
    placement.rect = {};
  }
  // The transform needs the parent's rect, so it is worked out before the rect becomes this node's
  // own.
  placement.toScreen = placement.toScreen * node.LocalToParent(placement.rect);
  placement.rect = node.RectIn(placement.rect);
  placement.layer.depth += node.position.z;

  const auto visualOf = [hiddenToo](Component& component) {
    return hiddenToo ? component.AsVisual() : EnabledVisual(component);
  };
  for (const auto& component : node.Components())
    if (Visual* visual = visualOf(*component)) visual->Place(placement);
  for (const auto& component : node.Components())
    if (Visual* visual = visualOf(*component)) visit(*visual, placement);
  for (const auto& child : node.OwnedChildren())
    if (hiddenToo || child->IsActiveSelf()) VisitBranch(*child, placement, visit, hiddenToo);
}

Placement RootPlacement() {
  const Camera* camera = Camera::Main();
  const Affine centred = Affine::From(Screen::Size() / 2.f, Vec2(kPixelsPerUnit));
  return {.toScreen = camera ? camera->WorldToScreen() : centred, .clip = Screen::Bounds()};
}

/// Everything the tree could draw, as though it were all shown. It goes first, so that what a visual keeps from its
/// last drawing is the frame's own.
void ListHidden(std::vector<Texture*>& ahead) {
  DrawList everything;
  everything.keepsHidden = true;
  VisitBranch(
      World::Root(), RootPlacement(),
      [&everything](Visual& visual, const Placement& placement) {
        if (!visual.DrawsUnseen()) return;
        Placement shown = placement;
        // Full alpha, so that a picture now faded out is drawn like the rest.
        shown.alpha = 1;
        everything.Begin(shown.layer, shown.clip);
        visual.Draw(everything, shown);
      },
      true);
  for (const DrawList::Command& command : everything.commands)
    if (command.texture && !command.texture->waiting.empty()) ahead.push_back(command.texture);
}

}  // namespace

void Visual::VisitAll(const Visitor& visit) { VisitBranch(World::Root(), RootPlacement(), visit); }

void Visual::DrawAll(DrawList& list) {
  list.Clear();
  // Comes before both passes, so that no glyphs are cleared between the draws of one frame.
  Glyphs::ClearIfFull();
  if (isScreenCovered) ListHidden(list.ahead);
  list.background = Camera::Main() ? Camera::Main()->background : Color::Black();
  VisitAll([&list](Visual& visual, const Placement& placement) {
    // Only this visual is passed over: its node's children are still visited.
    if (placement.alpha <= 0) return;
    list.Begin(placement.layer, placement.clip);
    visual.Draw(list, placement);
  });
  list.Sort();
}

}  // namespace vellmoor
