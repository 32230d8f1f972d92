// The little animation in a corner of the screen that tells of an automatic save. It runs on the real-time clock.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace vellmoor {

class Image;

class SaveIconController : public Component {
 public:
  /// Ignored while the icon is playing.
  void AnimationSet();
  void SpriteSet(int index);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  std::vector<SpritePtr> IconSprite;
  Ref<Image> SelfImage;
  float SpriteScale = 1;
  /// Seconds a frame.
  float FrameSpeed = 0.5f;
  /// -1 stands for the first frame, the last frame and one run.
  int StartIndex = -1, EndIndex = -1, LoopCount = -1;
  bool IsPingPong = false;
  bool IsAnimationPlay = false;

 private:
  Task AnimationPlay();
};

}  // namespace vellmoor
