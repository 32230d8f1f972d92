/*
 * Moves, scales and fades one digit along the curves of its motion settings. Create loads the
 * sprite and leaves it transparent, PlayMotionSet starts the motion, and PlayMotion, called each
 * frame, advances it. At the end the digit is hidden and PlayEnd is called.
 */
#include "battle/display/BattleNumberRoot.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace vellmoor {
namespace {

constexpr float kFinished = 0.9999f;

}  // namespace

void BattleNumberMotionCtrl::Describe(Fields& fields) {
  fields("PlayTime", PlayTime);
  fields("MoveXDiff", MoveXDiff);
  fields("MoveXCurve", MoveXCurve);
  fields("MoveYDiff", MoveYDiff);
  fields("MoveYCurve", MoveYCurve);
  fields("MarginX", MarginX);
  fields("IsAlphaUse", IsAlphaUse);
  fields("AlphaCurve", AlphaCurve);
  fields("SizeWidth", SizeWidth);
  fields("SizeHeight", SizeHeight);
  fields("IsScaleUse", IsScaleUse);
  fields("ScaleXCurve", ScaleXCurve);
  fields("ScaleYCurve", ScaleYCurve);
}

void BattleNumberRoot::Create(const BattleNumberMotionCtrl& motion, SpritePtr sprite, int index) {
  MotionCtrl = &motion;
  ListIndex = index;
  StopMotion();
  PlayEnd = nullptr;
  // The caller must have placed the node already, as every pose is an offset from this point.
  BasePosition = GetNode().AnchoredPosition();
  Image& image = *GetComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = Color::White().WithAlpha(0);
}

void BattleNumberRoot::PlayMotionSet() {
  if (IsPlaying) return;
  IsPlaying = true;
  EndTime = 0;
  GetNode().SetSize({MotionCtrl->SizeWidth, MotionCtrl->SizeHeight});
  Pose(0);
}

void BattleNumberRoot::PlayMotion() {
  if (!IsPlaying) return;
  EndTime += Progress(Time::Delta(), MotionCtrl->PlayTime);
  Pose(Clamp01(EndTime));
  // EndTime is a fraction of the play time, not seconds; a threshold just below 1 lets a sum that
  // rounding leaves short still finish.
  if (EndTime <= kFinished) return;
  StopMotion();
  // Without IsAlphaUse the last pose is opaque, so the digit has to be hidden here.
  GetComponent<Image>()->color.a = 0;
  // Emptied before the call, so that it runs once for each time it is set.
  if (const auto onEnd = std::exchange(PlayEnd, nullptr)) onEnd();
}

void BattleNumberRoot::Pose(float progress) {
  const BattleNumberMotionCtrl& motion = *MotionCtrl;
  GetNode().SetAnchoredPosition(BasePosition + Vec2(motion.MoveXDiff * motion.MoveXCurve.Evaluate(progress),
                                                    motion.MoveYDiff * motion.MoveYCurve.Evaluate(progress)));
  GetNode().scale = motion.IsScaleUse
                        ? Vec2(motion.ScaleXCurve.Evaluate(progress), motion.ScaleYCurve.Evaluate(progress))
                        : Vec2(1, 1);
  GetComponent<Image>()->color.a = motion.IsAlphaUse ? motion.AlphaCurve.Evaluate(progress) : 1;
}

}  // namespace vellmoor
