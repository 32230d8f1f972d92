/*
 * Draws a node's sprite into the frame's list and shifts the depth of nodes by their height on the
 * map.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void SpriteRenderer::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("color", color);
  fields("tint", tint);
}

void SpriteRenderer::Draw(DrawList& list, const Placement& placement) {
  if (!sprite) return;
  // A sprite of 200 by 100 pixels with a central pivot measures 2 by 1 units, with its corner at
  // (-1, -0.5).
  const Vec2 size = sprite->Size() / kPixelsPerUnit, corner = -sprite->pivot * size;
  list.Add(sprite->texture.get(), sprite->source, {corner.x, corner.y, size.x, size.y}, placement.toScreen,
           color.WithAlpha(color.a * placement.alpha), Blend::Alpha, tint);
}

void DepthSort::Describe(Fields& fields) { fields("extraDepth", extraDepth); }

void DepthSort::Place(Placement& placement) {
  // Small enough that the tallest map stays between the ground and the overlay.
  constexpr float kDepthPerUnit = 0.002f;
  // Greater depth is drawn earlier: a node 100 units further up gains 0.2 and lands behind.
  placement.layer.depth += extraDepth + GetNode().WorldPosition().y * kDepthPerUnit;
}

}  // namespace vellmoor
