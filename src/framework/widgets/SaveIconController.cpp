/*
 * Plays a sprite sequence on an image that is hidden before and after. AnimationSet starts the
 * task if none is running, and the task works out the frame order, shows each frame through
 * SpriteSet and waits in real seconds. IsAnimationPlay is set for the length of the task and keeps
 * a second one from starting.
 */
#include "framework/widgets/SaveIconController.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/util/IsIndexOf.h"

namespace vellmoor {

void SaveIconController::Describe(Fields& fields) {
  fields("IconSprite", IconSprite);
  fields("SelfImage", SelfImage);
  fields("SpriteScale", SpriteScale);
  fields("FrameSpeed", FrameSpeed);
  fields("StartIndex", StartIndex);
  fields("EndIndex", EndIndex);
  fields("LoopCount", LoopCount);
  fields("IsPingPong", IsPingPong);
}

void SaveIconController::OnCreate() {
  if (SelfImage) SelfImage->GetNode().SetActive(false);
}

void SaveIconController::AnimationSet() {
  if (!IsAnimationPlay && SelfImage && !IconSprite.empty()) StartTask(AnimationPlay());
}

void SaveIconController::SpriteSet(int index) {
  // An index outside the list leaves the previous sprite on show.
  if (!IsIndexOf(index, IconSprite)) return;
  SelfImage->sprite = IconSprite[index];
  // The native size must be restored first, or SpriteScale would multiply the already scaled size
  // on every frame.
  SelfImage->SetNativeSize();
  SelfImage->GetNode().sizeDelta *= SpriteScale;
}

Task SaveIconController::AnimationPlay() {
  const int first = StartIndex == -1 ? 0 : StartIndex;
  const int last = EndIndex == -1 ? static_cast<int>(IconSprite.size()) - 1 : EndIndex;
  const int runs = LoopCount == -1 ? 1 : LoopCount;
  // There and back counts neither end twice: frames 0 to 3 give a period of 6, shown as 0, 1, 2,
  // 3, 2, 1.
  const int period = IsPingPong ? 2 * (last - first) : last - first + 1;
  // There and back ends on the first frame again.
  const int frames = std::max(1, runs * period + (IsPingPong ? 1 : 0));

  IsAnimationPlay = true;
  SelfImage->GetNode().SetActive(true);
  for (int step = 0; step < frames; ++step) {
    // A ping-pong over a single frame has period 0, which must not reach the modulo.
    const int phase = period > 0 ? step % period : 0;
    // The smaller distance to either end of the period folds the way back: with period 6, phase 4
    // gives min(4, 2) = 2.
    SpriteSet(first + (IsPingPong && period > 0 ? std::min(phase, period - phase) : phase));
    co_await RealSeconds(FrameSpeed);
  }
  IsAnimationPlay = false;
  SelfImage->GetNode().SetActive(false);
}

}  // namespace vellmoor
