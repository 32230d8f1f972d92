#include "engine/render/Visual.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Glyphs.h"

namespace vellmoor {
namespace {

using Visitor = std::function<void(Visual&, const Placement&)>;

Visual* EnabledVisual(Component& component) { return component.IsActiveAndEnabled() ? component.AsVisual() : nullptr; }

void VisitBranch(const Node& node, Placement placement, const Visitor& visit) {
  if (node.isScreenRoot) {
    placement.toScreen = {};
    placement.rect = {};
  }
  placement.toScreen = placement.toScreen * node.LocalToParent(placement.rect);
  placement.rect = node.RectIn(placement.rect);
  placement.layer.depth += node.position.z;

  for (const auto& component : node.Components())
    if (Visual* visual = EnabledVisual(*component)) visual->Place(placement);
  for (const auto& component : node.Components())
    if (Visual* visual = EnabledVisual(*component)) visit(*visual, placement);
  for (const auto& child : node.OwnedChildren())
    if (child->IsActiveSelf()) VisitBranch(*child, placement, visit);
}

}  // namespace

void Visual::VisitAll(const Visitor& visit) {
  const Camera* camera = Camera::Main();
  const Affine centred = Affine::From(Screen::Size() / 2.f, Vec2(kPixelsPerUnit));
  VisitBranch(World::Root(), {.toScreen = camera ? camera->WorldToScreen() : centred, .clip = Screen::Bounds()}, visit);
}

void Visual::DrawAll(DrawList& list) {
  list.Clear();
  Glyphs::ClearIfFull();
  list.background = Camera::Main() ? Camera::Main()->background : Color::Black();
  VisitAll([&list](Visual& visual, const Placement& placement) {
    if (placement.alpha <= 0) return;
    list.Begin(placement.layer, placement.clip);
    visual.Draw(list, placement);
  });
  list.Sort();
}

}  // namespace vellmoor
