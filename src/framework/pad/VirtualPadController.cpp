/*
 * Runs a touch pad drawn on a canvas, either fixed in place or floating to where a finger lands.
 * Each frame Run works through the touch steps inherited from BasePad and then steps the fade,
 * while the overrides here supply touch area, position, alpha and colours. Nearly every choice
 * hangs on padOption.isFixed. Size, scale and drag distance are set in a chain that starts at
 * ChangePadMargin.
 */
#include "framework/pad/VirtualPadController.h"

#include "engine/core/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/util/Util.h"

namespace vellmoor {

namespace {

// Left, bottom, right and top edge as fractions of the screen. The corners are left to the field's own buttons.
constexpr Rect kFixedArea{0, 0, 0.7f, 0.8f};
// Cut out of the fixed area. The two overlap from 0.5 to 0.8 of the height, so touches there count
// only right of 0.15 of the width.
constexpr Rect kFixedCorner{0, 0.5f, 0.15f, 1};
constexpr Rect kFloatingCorner{0.85f, 0, 1, 0.15f};

// Not 0, because a floating pad's fade-in starts at 0 and DoEnable must tell a finished fade-out
// from that by an exact comparison.
constexpr float kFadedOutAlpha = 0.0001f;

/// Keeps `value` at least `margin` from both ends of 0..`length`; the low end wins.
float KeepInside(float value, float margin, float length) {
  return value < margin ? margin : std::min(value, length - margin);
}

}  // namespace

void VirtualPadController::Describe(Fields& fields) {
  BasePad::Describe(fields);
  fields("defaultColor", defaultColor);
  fields("padBaseSize", padBaseSize);
  fields("touchRectNonFixed", touchRectNonFixed);
  fields("drawRectRange", drawRectRange);
  fields("padAlpha", padAlpha);
}

void VirtualPadController::OnCreate() {
  // With one canvas unit to a pixel, touch positions can be used directly as anchored positions.
  if (auto* canvas = GetNode().GetComponentInParent<Canvas>()) canvas->SetScaleFactor(1);
  canvasGroup = GetNode().GetComponentInParent<CanvasGroup>();
  SetPadImageAlpha(padAlpha);
}

void VirtualPadController::Init() {
  ForgetFinger();
  DoEnable(false, false);
  ChangePadColor(false, ePadPartsName::All);
  ChangePadMargin();
  if (padOption.isNonInvisible) Place(false);
}

void VirtualPadController::Run(BaseScene& scene) {
  if (!isEnable) return;
  ShowForNewTouch();
  if (IsShown()) {
    const bool isTouching = FollowFinger(scene);
    // ReleaseFinger stands first so that it runs every time, even while the finger is still
    // followed. Only when neither reports anything is the finger given up.
    if (!ReleaseFinger(scene) && !isTouching) {
      if (padOption.isFixed) DoEnable(false, true);
      PadTouchIndex = -1;
    }
    NonFixedPadHide(true, false);
  }
  RunPadFade();
}

int VirtualPadController::GetPadEventAction() const {
  if (IsActionConfirm) return kConfirmAction;
  // The parts from Up to Left must stay consecutive in the enum, since the code is found by adding
  // the part's value to 61.
  const bool isDirection = PadPrevEnableParts >= ePadPartsName::Up && PadPrevEnableParts <= ePadPartsName::Left;
  return isDirection ? kConfirmAction + static_cast<int>(PadPrevEnableParts) : kNoAction;
}

void VirtualPadController::MapChangeWaitSetting() {
  InitPadActionFlag();
  ForgetFinger();
}

void VirtualPadController::EventSetting() {
  MapChangeWaitSetting();
  // A fixed pad stays visible and only loses its highlight, while a floating one is switched off
  // without a fade.
  padOption.isFixed ? ChangePadColor(false, ePadPartsName::All) : DoEnable(false, false);
}

// Where it takes touches, and where it stands

Rect VirtualPadController::TouchArea() const { return ScreenArea(padOption.isFixed ? kFixedArea : touchRectNonFixed); }

bool VirtualPadController::IsCheckPadTouch(eTouchState state, int index) const {
  const Rect corner = ScreenArea(padOption.isFixed ? kFixedCorner : kFloatingCorner);
  return BasePad::IsCheckPadTouch(state, index) && !IsTouchIn(state, corner, index);
}

void VirtualPadController::Place(bool isPositionUpdate) {
  GetNode().SetAnchoredPosition(GetPadLocationFiexd(isPositionUpdate));
}

Vec2 VirtualPadController::GetPadLocationFiexd(bool isPositionUpdate) {
  if (padOption.isFixed) return FixedLocation(isPositionUpdate);
  // Without a finger there is no start position to read, so the pad stays where it is.
  if (PadTouchIndex < 0) return GetNode().AnchoredPosition();

  TouchManager* touches = TouchManager::Instance();
  const Vec2 start = touches->GetPositonInit(PadTouchIndex);
  // A node of 150 at scale 2 needs 150 pixels for its half plus 50 for the border. On a screen
  // 1920 wide, a touch at x = 30 then puts the centre at 200.
  const Vec2 margin = GetNode().Size() * GetNode().scale / 2.f + drawRectRange;
  const Vec2 centre{KeepInside(start.x, margin.x, Screen::Size().x), KeepInside(start.y, margin.y, Screen::Size().y)};
  // Otherwise that same touch would at once read as a drag of 170 pixels to the left.
  touches->SetPositionInitException(PadTouchIndex, centre);
  return centre;
}

void VirtualPadController::ChangePadMargin() {
  // The size comes first because ChangePadSize divides by it.
  GetNode().SetSize(Vec2(partsCenterMargin));
  ChangePadSize();
}

void VirtualPadController::ChangePadSize() {
  GetNode().scale = Util::GetDisplayPixelRequiredTargetSize(padSize) / GetNode().Size();
  SetActionDistanceScreen();
}

void VirtualPadController::SetActionDistanceScreen() {
  // With padBaseSize 25 and padSize 50, half of moveActionDistance is passed on. padSize must not
  // be 0.
  SetPadActionDistanceScreen(moveActionDistance * padBaseSize / padSize);
}

// Showing and hiding

void VirtualPadController::DoEnable(bool isActive, bool isFade) {
  // Without a fade-in, nothing else would undo the last fade-out.
  if (isActive && PadAlpha() == kFadedOutAlpha) SetPadAlpha(1);
  BasePad::DoEnable(isActive, isFade);
}

void VirtualPadController::NonFixedPadHide(bool isCheckTouch, bool isFade) {
  if (padOption.isFixed || padOption.isRunFade || !GetNode().IsActiveInHierarchy()) return;
  TouchManager* touches = TouchManager::Instance();
  // A touch anywhere keeps the pad up, not just the finger it follows.
  if (isCheckTouch && (touches->GetTouch(eTouchState::Hold) || touches->GetTouch(eTouchState::Began))) return;
  DoEnable(false, isFade);
}

void VirtualPadController::InitPadFade(bool isFadeIn) {
  // Until this is cleared, NonFixedPadHide does nothing.
  padOption.isRunFade = false;
  SetPadAlpha(isFadeIn ? 1 : kFadedOutAlpha);
}

float VirtualPadController::PadAlpha() const { return canvasGroup ? canvasGroup->alpha : 1; }

void VirtualPadController::SetPadAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

void VirtualPadController::SetPadImageAlpha(float alpha) { padAlpha = defaultColor.a = selectColor.a = alpha; }

void VirtualPadController::PaintPart(Node& node, ePadPartsName, bool isSelected) {
  if (auto* image = node.GetComponent<Image>()) image->color = isSelected ? selectColor : defaultColor;
}

}  // namespace vellmoor
