/*
 * Gathers a frame's drawing commands into batches that share a layer and a clip. Begin has to come
 * before Add, which tests against the clip of the last batch and raises its count. Sort moves the
 * batches but leaves the commands where they are, so adding must be finished by then.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace vellmoor {

bool Layer::IsBelow(const Layer& other) const {
  if (order != other.order) return order < other.order;
  if (inWorld != other.inWorld) return inWorld;
  // Greater depth is further away and so is drawn earlier. Two canvases of one order compare as
  // equal, and the stable sort leaves them in the order they were begun.
  return inWorld && depth > other.depth;
}

Rect DrawList::Command::Bounds() const {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return {left, bottom, right - left, top - bottom};
}

void DrawList::Begin(const Layer& layer, const Rect& clip) {
  // A batch that received no commands is dropped here, before its successor is opened.
  if (!batches.empty() && batches.back().count == 0) batches.pop_back();
  batches.push_back({layer, clip, commands.size(), 0});
}

void DrawList::Add(Texture* texture, const Rect& source, const Rect& target, const Affine& toScreen, Color color,
                   Blend blend, Tint tint) {
  if (target.width <= 0 || target.height <= 0) return;
  if (!keepsHidden && (color.a <= 0 || !toScreen(target).Overlaps(batches.back().clip))) return;
  const std::array corners{toScreen(target.Min()), toScreen(Vec2(target.XMax(), target.y)), toScreen(target.Max()),
                           toScreen(Vec2(target.x, target.YMax()))};
  if (tint == Tint::Multiply) return Add({texture, source, corners, color, blend});

  // What a doubled colour has above white is added in a second pass.
  const Color doubled = color * Color{2, 2, 2, 1};
  // A red of 0.8 doubles to 1.6, so 0.6 is left for the second pass, at the same alpha.
  const Color excess{Clamp01(doubled.r - 1), Clamp01(doubled.g - 1), Clamp01(doubled.b - 1), color.a};
  Add({texture, source, corners, doubled, blend});
  if (std::max({excess.r, excess.g, excess.b}) > 0.01f) Add({texture, source, corners, excess, Blend::Add});
}

void DrawList::Add(const Command& command) {
  commands.push_back(command);
  ++batches.back().count;
}

void DrawList::Clear() {
  commands.clear();
  batches.clear();
  ahead.clear();
}

void DrawList::Sort() { std::ranges::stable_sort(batches, &Layer::IsBelow, &Batch::layer); }

}  // namespace vellmoor
