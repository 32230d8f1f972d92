// Keeps its node across scene loads.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class DontDestroyObject : public Component {
 public:
  static constexpr const char* TAG_NAME = "DontDestroyObject";

  void OnCreate() override {
    GetNode().MakePersistent();
    GetNode().tag = TAG_NAME;
  }
};

}  // namespace vellmoor
