/*
 * Lists a graphic's fields and multiplies its colour by the state tint and the placement's alpha
 * for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("takesTouches", takesTouches);
}

Color Graphic::DrawnColor(const Placement& placement) const {
  return color * stateTint * Color::White().WithAlpha(placement.alpha);
}

}  // namespace vellmoor
