/*
 * Swaps or negates an area's sizes and margins so that what lies in front of its owner stays in
 * front: margins (0, -1) facing down become (-1, 0) facing left.
 */
#include "field/eventers/ExRect.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

ExRect ExRect::Get(Vec2 direction) const {
  if (Equal(direction, Vec2(0, -1))) return *this;
  if (Equal(direction, Vec2(0, 1))) return {-marginX, -marginY, sizeW, sizeH};
  if (Equal(direction, Vec2(-1, 0))) return {marginY, marginX, sizeH, sizeW};
  return {-marginY, -marginX, sizeH, sizeW};
}

void ExRect::Describe(Fields& fields) {
  fields("sizeW", sizeW);
  fields("sizeH", sizeH);
  fields("marginX", marginX);
  fields("marginY", marginY);
}

}  // namespace vellmoor
