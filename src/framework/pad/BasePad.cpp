/*
 * Runs a touch pad around PadTouchIndex, the slot of the finger in charge. A new touch places and
 * shows the pad; while it is held, the drag's length and angle choose a part, which is highlighted
 * and kept in PadPrevEnableParts as the direction that GetActionMoveFlag reports. Letting go hides
 * the pad and, after a short drag, raises the confirm flag. Callbacks handed to the scene clear
 * the move, confirm and dash flags, so they must be read before those run. Drawing, placement and
 * alpha are left to the derived class.
 */
#include "framework/pad/BasePad.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/scene/BaseScene.h"
#include "framework/util/Util.h"

namespace vellmoor {

namespace {

constexpr float kEighthTurn = 0.7853982f, kThreeEighthsTurn = 2.3561945f;
constexpr float kShortestFade = 0.000001f;

}  // namespace

void BasePad::PadOptionSettingClass::Describe(Fields& fields) {
  fields("isFade", isFade);
  fields("isFadeIn", isFadeIn);
  fields("fadeInTime", fadeInTime);
  fields("isFadeOut", isFadeOut);
  fields("fadeOutTime", fadeOutTime);
  fields("isDash", isDash);
  fields("dashDistance", dashDistance);
  fields("dashSpeed", dashSpeed);
  fields("isFixed", isFixed);
  fields("fixedPositionX", fixedPositionX);
  fields("fixedPositionY", fixedPositionY);
  fields("fixedCenterPointX", fixedCenterPointX);
  fields("fixedCenterPointY", fixedCenterPointY);
  fields("isNonInvisible", isNonInvisible);
}

void BasePad::Describe(Fields& fields) {
  fields("isEnable", isEnable);
  fields("selectColor", selectColor);
  fields("padSize", padSize);
  fields("partsCenterMargin", partsCenterMargin);
  fields("moveActionDistance", moveActionDistance);
  fields("padOption", padOption);
  fields("PadPartsNameString", PadPartsNameString);
}

// The finger

void BasePad::ShowForNewTouch() {
  // A pad that is fading out is still active, so IsShown alone would ignore a new finger until the
  // fade had ended.
  const bool isFadingOut = padOption.isRunFade && padOption.FadeRunValue < 0;
  if ((!IsShown() || isFadingOut) && IsCheckPadTouch(eTouchState::Began, -1)) InitInputSetting(isFadingOut, true);
}

bool BasePad::FollowFinger(BaseScene& scene) {
  if (!IsCheckPadTouch(eTouchState::Hold, PadTouchIndex)) return false;
  // A finger that was already down when the pad had none is adopted here, without waiting for a
  // new touch to begin.
  if (PadTouchIndex < 0) InitInputSetting(false, true);

  ePadPartsName part = ePadPartsName::Center;
  if (CheckInitPositionDistance()) {
    part = GetAngleDirection(TouchManager::Instance()->GetAngleStart(PadTouchIndex));
    IsActionMove = true;
    SetPadDash(scene);
    ClearAfterFrame(scene, &BasePad::InitPadActionFlag);
  }
  // Runs for short drags too, which moves the highlight back to the centre. For long ones it
  // stores the direction that goes with IsActionMove.
  ChangeImagePrevActionEquals(part);
  return true;
}

bool BasePad::ReleaseFinger(BaseScene& scene) {
  if (!IsTouchIn(eTouchState::Ended, TouchArea(), PadTouchIndex)) return false;
  DoEnable(false, true);
  // A drag that never left the threshold counts as a tap. The test needs PadTouchIndex, so the
  // slot is given up only at the end.
  if (!CheckInitPositionDistance()) IsActionConfirm = true;
  ClearAfterFrame(scene, &BasePad::InitPadActionFlag);
  PadTouchIndex = -1;
  return true;
}

void BasePad::ClearAfterFrame(BaseScene& scene, void (BasePad::*clear)()) {
  // The callback runs later, so it holds a Ref and tests it before touching the pad.
  scene.SetUpdateAfterCallBack([pad = Ref(this), clear] {
    if (pad) (pad.Get()->*clear)();
  });
}

void BasePad::ForgetFinger() {
  PadTouchIndex = -1;
  PadPrevEnableParts = ePadPartsName::None;
}

// The order matters: an old fade must end before DoEnable can start a new one, and the slot must
// be known before Place, which may position the pad by that finger. Resetting PadPrevEnableParts
// makes the next highlight count as a change.
void BasePad::InitInputSetting(bool isFadeOutFlag, bool isPositionUpdate) {
  if (isFadeOutFlag) EndFade(true);
  DoEnable(true, true);
  PadTouchIndex = TouchManager::Instance()->TouchTargetIndex;
  PadPrevEnableParts = ePadPartsName::None;
  Place(isPositionUpdate);
  PaintParts(false, ePadPartsName::All);
}

bool BasePad::IsCheckPadTouch(eTouchState state, int index) const { return IsTouchIn(state, TouchArea(), index); }

bool BasePad::IsTouchIn(eTouchState state, const Rect& area, int index) {
  TouchManager* touches = TouchManager::Instance();
  return index < 0 ? touches->GetTouch(state, area) : touches->GetTouch(state, area, index);
}

Rect BasePad::ScreenArea(const Rect& edges) {
  // The size half of the rectangle carries the right and top edges, hence the subtraction below.
  // On a 1000 by 800 screen, edges 0.5, 0, 1, 0.5 give low (500, 0) and high (1000, 400), an area
  // 500 wide and 400 high.
  const Vec2 low = edges.Min() * Screen::Size(), high = edges.Size() * Screen::Size();
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// With the default options this is 50 mm left of and 50 mm above the bottom right corner. An
// update also changes state: without a finger, PadTouchIndex goes from -1 to 0, and the centre is
// passed to TouchManager for that slot.
Vec2 BasePad::FixedLocation(bool isPositionUpdate) {
  const Vec2 anchor = Vec2(padOption.fixedCenterPointX, padOption.fixedCenterPointY) * Screen::Size();
  const Vec2 centre = anchor + Vec2(Util::GetDisplayPixelRequiredTargetSizeX(padOption.fixedPositionX),
                                    Util::GetDisplayPixelRequiredTargetSizeY(padOption.fixedPositionY));
  if (isPositionUpdate) {
    PadTouchIndex = std::max(PadTouchIndex, 0);
    TouchManager::Instance()->SetPositionInitException(PadTouchIndex, centre);
  }
  return centre;
}

// What the drag means

void BasePad::SetPadActionDistanceScreen(float millimetres) {
  padActionDistanceScreen = Util::GetDisplayPixelRequiredTargetSize(millimetres);
}

bool BasePad::CheckInitPositionDistance() const {
  // The comparison is strict, so a drag of exactly the threshold is still a tap. Until
  // SetPadActionDistanceScreen has replaced the initial -1, even a drag of 0 passes.
  return PadTouchIndex >= 0 && TouchManager::Instance()->GetDistanceInit(PadTouchIndex) > padActionDistanceScreen;
}

// Takes radians with 0 pointing up and positive angles turning right. Each part covers a quarter
// turn: 0.5 is Up, 1.0 is Right, -1.0 is Left, and 3.0 or -3.0 is Down, where the range wraps.
BasePad::ePadPartsName BasePad::GetAngleDirection(float angle) {
  if (angle < -kThreeEighthsTurn || angle >= kThreeEighthsTurn) return ePadPartsName::Down;
  if (angle < -kEighthTurn) return ePadPartsName::Left;
  return angle < kEighthTurn ? ePadPartsName::Up : ePadPartsName::Right;
}

std::optional<Vec2> BasePad::GetActionMoveFlag(bool dashCancelFlag) const {
  if (!IsActionMove) return std::nullopt;
  Vec2 direction;
  switch (PadPrevEnableParts) {
    case ePadPartsName::Up: direction = {0, 1}; break;
    case ePadPartsName::Down: direction = {0, -1}; break;
    case ePadPartsName::Right: direction = {1, 0}; break;
    case ePadPartsName::Left: direction = {-1, 0}; break;
    default: return std::nullopt;
  }
  return dashCancelFlag ? direction : GetPadDash(direction).value_or(direction);
}

void BasePad::SetPadDash(BaseScene& scene) {
  if (!padOption.isDash || PadTouchIndex < 0) return;
  const float drag = TouchManager::Instance()->GetDistanceInit(PadTouchIndex);
  // The shorter list sets the limit, so a distance without a speed is never looked up. Counting
  // stops at the first distance not exceeded: with distances 5 and 10 and speeds 2 and 3, a 7 mm
  // drag passes one level and gets 2, a 12 mm drag gets 3.
  const int levels = std::min(padOption.GetDashDistanceArrayLength(), padOption.GetDashSpeedArrayLength());
  int passed = 0;
  while (passed < levels && drag > Util::GetDisplayPixelRequiredTargetSize(padOption.GetDashDistance(passed))) ++passed;
  if (passed == 0) return;
  padOption.isRunDash = true;
  padOption.DashRunSpeed = padOption.GetDashSpeed(passed - 1);
  ClearAfterFrame(scene, &BasePad::InitPadDash);
}

std::optional<Vec2> BasePad::GetPadDash(Vec2 direction) const {
  if (!padOption.isRunDash) return std::nullopt;
  return direction * padOption.DashRunSpeed;
}

// The picture

void BasePad::SetActive(bool isActive) {
  if (Node* pad = PadNode()) pad->SetActive(isActive);
}

bool BasePad::IsActive() const { return PadNode() && PadNode()->IsActiveSelf(); }

void BasePad::DoEnable(bool isActive, bool isFade) {
  // A pad that must stay visible only loses its highlight here; it is neither deactivated nor
  // faded.
  if (padOption.isNonInvisible && !isActive) {
    PaintParts(false, ePadPartsName::All);
    return;
  }
  const bool isFading = isFade && SetPadeFadeSetting(isActive);
  // A fade-out needs the node to stay active, so RunPadFade deactivates it at the end. A fade-in
  // has already set its starting alpha by the time the node is activated.
  if (isFading && !isActive) {
    ChangeImagePrevActionEquals(ePadPartsName::Center);
  } else {
    SetActive(isActive);
  }
}

Node* BasePad::GetPadPartsObject(ePadPartsName part) const {
  // None and All lie past the end of kParts and give null. The names must stay in the order of the
  // enum.
  const auto index = static_cast<std::size_t>(part);
  return PadNode() && index < kParts.size() ? PadNode()->Find(PadPartsNameString[index]) : nullptr;
}

void BasePad::PaintParts(bool isSelected, ePadPartsName parts) {
  for (const ePadPartsName part : kParts) {
    if (parts != part && parts != ePadPartsName::All) continue;
    if (Node* node = GetPadPartsObject(part)) PaintPart(*node, part, isSelected);
  }
}

void BasePad::ChangeImagePrevActionEquals(ePadPartsName part) {
  if (part == PadPrevEnableParts) return;
  PaintParts(true, part);
  // The exchange stores the new part and hands back the old one to be unpainted. If that was None,
  // no part matches and nothing is drawn.
  PaintParts(false, std::exchange(PadPrevEnableParts, part));
}

bool BasePad::SetPadeFadeSetting(bool isFadeInOut) {
  const bool isWanted = isFadeInOut ? padOption.isFadeIn : padOption.isFadeOut;
  const float time = isFadeInOut ? padOption.fadeInTime : padOption.fadeOutTime;
  // Very short times are refused because the next step divides by them; the caller then switches
  // at once. A fade-out of 0.5 seconds gives a rate of -2 a second.
  if (!padOption.isFade || !isWanted || time <= kShortestFade) return false;
  padOption.isRunFade = true;
  padOption.FadeRunValue = (isFadeInOut ? 1 : -1) / time;
  SetPadAlpha(isFadeInOut ? FadeInStartAlpha() : 1);
  return true;
}

void BasePad::RunPadFade() {
  if (!padOption.isRunFade) return;
  const bool isFadeIn = padOption.FadeRunValue > 0;
  const float alpha = PadAlpha() + padOption.FadeRunValue * Time::Delta();
  SetPadAlpha(Clamp01(alpha));
  // The end is judged by the unclamped alpha, so overshooting in a long frame also finishes the
  // fade. Hiding comes before EndFade, so restoring the alpha there cannot make the pad flash up.
  if (isFadeIn ? alpha < 1 : alpha > 0) return;
  if (!isFadeIn) DoEnable(false, false);
  EndFade(isFadeIn);
}

}  // namespace vellmoor
