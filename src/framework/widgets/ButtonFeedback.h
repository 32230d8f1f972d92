// Makes a button's state plain to see: a glow while it is the chosen one, and a dim label while it is disabled.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class ButtonAnimation;
class Image;

class ButtonFeedback : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;

  Ref<Image> glow;

 private:
  Ref<ButtonAnimation> button;
  bool isDimmed = false;
};

}  // namespace vellmoor
