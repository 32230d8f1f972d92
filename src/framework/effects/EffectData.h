// The effect table. An effect's id is the position of its row.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vellmoor {

class Fields;

struct sEffectData {
  enum Column { kId, kAnimation, kSpeed, kBattleScale, kFieldScale, kViewLayer, kDepth, kTemplate, kColumnCount };

  /// In data the columns have names: id, animation, speed, battleScale, fieldScale, layer, depth and template.
  void Describe(Fields& fields);
  float SpeedRate() const { return data[kSpeed] / 100.f; }
  float Scale(bool isBattle) const { return isBattle ? data[kBattleScale] / 1000.f : data[kFieldScale] / 10000.f; }
  float DepthOffset() const { return data[kDepth] * 0.0001f; }

  std::array<int, kColumnCount> data{0, 0, 100, 10, 25, 0, 0, 0};
};

struct EffectData {
  const std::string& GetEffect(int index) const { return effectObject.at(index); }
  const sEffectData& GetEffectData(int index) const { return effData.at(index); }
  int GetLength() const { return static_cast<int>(effData.size()); }
  void Describe(Fields& fields);

  /// The resource names of the animation files, each read when it is first played.
  std::vector<std::string> effectObject;
  std::vector<sEffectData> effData;
};

}  // namespace vellmoor
