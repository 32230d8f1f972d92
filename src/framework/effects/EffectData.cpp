/*
 * Binds the effect table's rows and animation names to the keys they have in data.
 */
#include "framework/effects/EffectData.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void sEffectData::Describe(Fields& fields) {
  // Indexed by Column, so the order must match that enum: kNames[2], "speed", goes with
  // data[kSpeed].
  static constexpr std::array<std::string_view, kColumnCount> kNames{"id",         "animation", "speed", "battleScale",
                                                                     "fieldScale", "layer",     "depth", "template"};
  for (int column = 0; column < kColumnCount; ++column) fields(kNames[column], data[column]);
}

void EffectData::Describe(Fields& fields) {
  fields("effectObject", effectObject);
  fields("effData", effData);
}

}  // namespace vellmoor
