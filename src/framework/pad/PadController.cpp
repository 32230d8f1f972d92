/*
 * Draws the pad as sprites on nodes below padObject and places it in the world through the main
 * camera. Init must come first: it forgets any finger, hides the pad and sets up images, margins
 * and scale. Run then takes one frame through touch, drag, release and fade using the steps of
 * BasePad, which call back into Place, PaintPart and the alpha methods here. The fade has no
 * storage of its own for alpha; it lives in the renderers' colours.
 */
#include "framework/pad/PadController.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/util/Util.h"

namespace vellmoor {

namespace {

constexpr float kDefaultArmLength = 0.72f;

// Passes null through, so the result of a failed part lookup can be handed in directly.
SpriteRenderer* RendererOf(const Node* part) { return part ? part->GetComponent<SpriteRenderer>() : nullptr; }

}  // namespace

PadController::PadController() {
  partsCenterMargin = kDefaultArmLength;
  // Confirm shares the value of Center, so the first name belongs to it.
  PadPartsNameString.front() = "PadConfirm";
}

void PadController::PadTextureClass::Describe(Fields& fields) {
  fields("centerTexture", centerTexture);
  fields("upTexture", upTexture);
  fields("downTexture", downTexture);
  fields("rightTexture", rightTexture);
  fields("leftTexture", leftTexture);
}

void PadController::Describe(Fields& fields) {
  BasePad::Describe(fields);
  fields("padObject", padObject);
  fields("padTexture", padTexture);
  fields("touchEnableRectNonFixed", touchEnableRectNonFixed);
  fields("touchEnableRectFixed", touchEnableRectFixed);
}

bool PadController::CheckInstance() const {
  if (!padObject)
    Util::ColorLogConsole(Util::eColorList::Red, "Pad のオブジェクトが設定されていないので使用できません");
  return padObject;
}

void PadController::Init() {
  if (!CheckInstance()) return;
  ForgetFinger();
  SetActionDistanceScreen();
  DoEnable(false, false);
  ChangePadImage(false, PadPartsName::All);
  // Follows the images because the scale is worked out from the sprites that the arms hold.
  ChangePadMargin();
  // A pad that stays visible needs a place before the first touch; others get theirs when a finger
  // shows them.
  if (padOption.isNonInvisible) Place(false);
}

void PadController::Run(BaseScene& scene) {
  if (!isEnable || !CheckInstance()) return;
  ShowForNewTouch();
  // Asked after ShowForNewTouch, so a pad that has just appeared can follow its finger in the same
  // frame.
  if (IsShown()) {
    FollowFinger(scene);
    ReleaseFinger(scene);
  }
  RunPadFade();
}

void PadController::DoEnable(bool flag, bool fadeFlag) {
  if (CheckInstance()) BasePad::DoEnable(flag, fadeFlag);
}

// Place and size

Rect PadController::GetTouchEnableRect() const {
  if (!padOption.isFixed) return ScreenArea(touchEnableRectNonFixed);
  // The fixed area is also stored as four edges, but as lengths instead of screen fractions. Edges
  // 10, 10, 40, 30 mean 30 wide and 20 high before conversion. The X conversion serves both axes.
  const auto pixels = Util::GetDisplayPixelRequiredTargetSizeX;
  const Rect& edges = touchEnableRectFixed;
  return {pixels(edges.x), pixels(edges.y), pixels(edges.width) - pixels(edges.x),
          pixels(edges.height) - pixels(edges.y)};
}

Vec2 PadController::GetPadLocationFiexd(bool isPositionUpdate) {
  const Camera* camera = Camera::Main();
  // Without a camera, or for a floating pad without a finger, there is nothing to aim at, so the
  // current position is returned and Place leaves the pad where it is.
  if (!camera || (!padOption.isFixed && PadTouchIndex < 0))
    return padObject ? Vec2(padObject->WorldPosition()) : Vec2();
  const Vec2 onScreen =
      padOption.isFixed ? FixedLocation(isPositionUpdate) : TouchManager::Instance()->GetPositonInit(PadTouchIndex);
  return camera->WorldToScreen().Inverse()(onScreen);
}

void PadController::Place(bool isPositionUpdate) {
  if (padObject) padObject->SetWorldPosition({GetPadLocationFiexd(isPositionUpdate), padObject->WorldPosition().z});
}

void PadController::ChangePadMargin() {
  if (!CheckInstance()) return;
  // If ChangePadSize cannot measure the arms, this scale of 1 is what remains.
  padObject->scale = {1, 1};
  const std::pair<PadPartsName, Vec2> arms[] = {{PadPartsName::Up, {0, 1}},
                                                {PadPartsName::Down, {0, -1}},
                                                {PadPartsName::Right, {1, 0}},
                                                {PadPartsName::Left, {-1, 0}}};
  for (const auto& [part, direction] : arms)
    if (Node* node = GetPadPartsObject(part)) node->SetLocalPosition(direction * partsCenterMargin);
  ChangePadSize(false);
}

/// From the outer edge of one arm to that of the opposite one, unscaled and at zoom 1.
float PadController::SpanInPixels(PadPartsName high, PadPartsName low, int axis) const {
  // With arm centres 72 pixels out and sprites 40 wide, the edges are 92 and -92, a span of 184
  // before the screen rate. An arm without a sprite counts as an edge at 0.
  const auto outerEdge = [&](PadPartsName part, float side) {
    const SpriteRenderer* renderer = RendererOf(GetPadPartsObject(part));
    if (!renderer || !renderer->sprite) return 0.f;
    return renderer->GetNode().position[axis] * kPixelsPerUnit + side * renderer->sprite->Size()[axis] / 2;
  };
  return (outerEdge(high, 1) - outerEdge(low, -1)) * Util::GetScrennRate();
}

void PadController::ChangePadSize(bool isOutsideAccess) {
  if (!CheckInstance()) return;
  const Vec2 span{SpanInPixels(PadPartsName::Right, PadPartsName::Left, 0),
                  SpanInPixels(PadPartsName::Up, PadPartsName::Down, 1)};
  // Each axis is scaled on its own so that its span meets padSize: a target of 368 pixels over a
  // span of 184 at zoom rate 1 gives 2. A span of 0 would divide by zero and leaves the scale
  // alone.
  if (span.x > 0 && span.y > 0)
    padObject->scale = Util::GetDisplayPixelRequiredTargetSize(padSize) * CameraZoomRate() / span;
  if (!isOutsideAccess || !isEnable) return;
  // A resize from outside hides the pad and sets it up as for a new finger, which places it again
  // and leaves it shown.
  DoEnable(false, false);
  InitInputSetting(false, true);
}

// Colours

SpritePtr PadController::GetPadTexture(PadPartsName parts) const {
  switch (parts) {
    case PadPartsName::Confirm: return padTexture.centerTexture;
    case PadPartsName::Up: return padTexture.upTexture;
    case PadPartsName::Down: return padTexture.downTexture;
    case PadPartsName::Right: return padTexture.rightTexture;
    case PadPartsName::Left: return padTexture.leftTexture;
    default: return nullptr;
  }
}

void PadController::PaintPart(Node& node, ePadPartsName part, bool isSelected) {
  SpriteRenderer* renderer = RendererOf(&node);
  if (!renderer) return;
  renderer->sprite = GetPadTexture(part);
  // Keeps the renderer's alpha, since a highlight can change in the middle of a fade.
  renderer->color = (isSelected ? selectColor : Color::White()).WithAlpha(renderer->color.a);
}

// The centre speaks for all parts, because SetPadAlpha gives them the same value.
float PadController::PadAlpha() const {
  const SpriteRenderer* centre = RendererOf(GetPadPartsObject(PadPartsName::Confirm));
  return centre ? centre->color.a : 1;
}

void PadController::SetPadAlpha(float alpha) {
  for (const PadPartsName part : kParts)
    if (SpriteRenderer* renderer = RendererOf(GetPadPartsObject(part))) renderer->color.a = alpha;
}

void PadController::InitPadFade() {
  // FadeRunValue keeps its last sign, so it means something only while isRunFade is set.
  padOption.isRunFade = false;
  SetPadAlpha(1);
}

}  // namespace vellmoor
