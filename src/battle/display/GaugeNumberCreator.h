// A number beside a hit-point gauge.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vellmoor {

class BattleScene;
class Image;

class GaugeNumberCreator : public Component {
 public:
  void Describe(Fields& fields) override;
  /// A negative number is ignored.
  void SetNumber(const BattleScene& scene, int number);

  float marginX = 0;  ///< From each digit to the next more significant one.
  /// The most significant digit stays in place, and not the units.
  bool growsRight = false;
  int NumberValue = -1;

 private:
  std::vector<Ref<Image>> ImageList;
};

}  // namespace vellmoor
