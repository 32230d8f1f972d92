/*
 * Moves the content with the finger during a drag and lets it coast or spring back otherwise.
 * Pointer events note where the drag began, and each step works out the position from there. The
 * late frame measures the speed of that movement, which `Coast` uses up after the release. Both go
 * through `Overshoot` to respect the content's ends. The content must have a parent, since
 * positions are measured in its space.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace vellmoor {
namespace {

/// The share of an overshoot that is left after a second.
constexpr float kSpringRate = 1e-6f;
// Slower content is stopped, as the decay alone would only approach zero.
constexpr float kSlowestSpeed = 1;

/// How far the content gives way to a pull past its end: ever less, and never by a whole view.
float Rubber(float pull, float viewLength) {
  constexpr float kGive = 0.55f;
  // In a view of 100, a pull of 100 moves the content by about 35 and a pull of 1000 by about 85.
  return viewLength > 0 ? std::copysign((1 - 1 / (std::abs(pull) * kGive / viewLength + 1)) * viewLength, pull) : 0;
}

}  // namespace

/// In the viewport's space. Content smaller than the view counts as filling it, growing away from its pivot.
Rect ScrollView::ContentRect() const {
  const Vec2 view = content->Parent()->Size(), own = content->Size();
  const Vec2 size(std::max(own.x, view.x), std::max(own.y, view.y));
  const Vec2 corner = content->LocalPosition() - size * content->pivot;
  return {corner.x, corner.y, size.x, size.y};
}

/// How far past its ends the content would be after moving by `shift`.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
  Vec2 overshoot;
  if (movement == ScrollMovement::Unrestricted) return overshoot;
  const Rect view = content->Parent()->LocalRect(), rect = ContentRect();
  for (int axis : {0, 1}) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    // Positive when the low edge has come inside the view, negative when the high edge has.
    // `ContentRect` is never smaller than the view, so at most one of the two terms counts.
    overshoot[axis] = std::max(0.f, rect.Min()[axis] + shift[axis] - view.Min()[axis]) +
                      std::min(0.f, rect.Max()[axis] + shift[axis] - view.Max()[axis]);
  }
  return overshoot;
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Rect view = content->Parent()->LocalRect(), rect = ContentRect();
  const Vec2 slack = rect.Size() - view.Size(), hidden = view.Min() - rect.Min();
  // With nothing to scroll, the answer is the left and the top end.
  return {slack.x > 0 ? hidden.x / slack.x : 0, slack.y > 0 ? hidden.y / slack.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 fractions) {
  if (!content) return;
  const Rect view = content->Parent()->LocalRect(), rect = ContentRect();
  // Content of 300 in a view of 100 at fraction 0.5 starts 100 before the view does.
  const Vec2 shift = view.Min() - (rect.Size() - view.Size()) * fractions - rect.Min();
  content->position += Vec3(shift * Vec2(horizontal, vertical), 0);
  StopMovement();
}

void ScrollView::Describe(Fields& fields) {
  fields("content", content);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("movement", movement);
  fields("inertia", inertia);
  fields("decelerationRate", decelerationRate);
  fields("thumb", thumb);
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  const float seconds = Time::RealDelta();
  if (!dragging) {
    Coast(seconds);
  } else if (seconds > 0) {
    constexpr float kSmoothing = 15;
    // Blended, so that one uneven frame does not decide the speed at release: a frame of 1/60 s
    // takes over a quarter of the difference.
    velocity += ((content->AnchoredPosition() - lastPosition) / seconds - velocity) * Clamp01(seconds * kSmoothing);
  }
  lastPosition = content->AnchoredPosition();
  if (thumb) PlaceThumb();
}

void ScrollView::Coast(float seconds) {
  constexpr float kSettled = 0.25f;
  velocity *= inertia ? std::pow(decelerationRate, seconds) : 0;
  if (Length(velocity) < kSlowestSpeed) velocity = {};
  Vec2 shift = velocity * seconds;
  const Vec2 overshoot = Overshoot(shift);
  // The share of the overshoot left after this frame, about 0.79 at 1/60 s. Zero under `Clamped`,
  // which puts the content back at once.
  const float kept = movement == ScrollMovement::Elastic ? std::pow(kSpringRate, seconds) : 0;
  for (int axis : {0, 1}) {
    if (overshoot[axis] == 0) continue;
    velocity[axis] *= kept * kept;
    // The last quarter of a unit goes in one step, because the spring would never quite finish.
    shift[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < kSettled ? 1 : 1 - kept);
  }
  content->position += Vec3(shift, 0);
}

void ScrollView::PlaceThumb() {
  const int axis = vertical ? 1 : 0;
  const float length = ContentRect().Size()[axis];
  const float share = length > 0 ? content->Parent()->Size()[axis] / length : 1;
  thumb->SetActive(share < 1);
  // Content of 400 in a view of 100 gives a share of 0.25 and a start between 0 and 0.75. The
  // clamp keeps the thumb on its bar during an overshoot.
  thumb->anchorMin[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - share);
  thumb->anchorMax[axis] = thumb->anchorMin[axis] + share;
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

// Relies on the drag phases standing last in the enum.
bool ScrollView::Handles(PointerPhase phase) const { return phase >= PointerPhase::DragMayBegin; }

void ScrollView::OnPointer(PointerPhase phase, PointerEvent& event) {
  if (!content) return;
  if (phase == PointerPhase::DragMayBegin) StopMovement();
  if (phase == PointerPhase::DragBegin) {
    dragging = true;
    dragStart = InViewport(event.position);
    contentAtDragStart = content->AnchoredPosition();
  }
  if (phase == PointerPhase::Drag && dragging) Drag(event.position);
  if (phase == PointerPhase::DragEnd) dragging = false;
}

Vec2 ScrollView::InViewport(Vec2 screenPosition) const {
  return content->Parent()->LocalToWorld().Inverse()(screenPosition);
}

void ScrollView::Drag(Vec2 screenPosition) {
  // Measured from the drag's start, so the whole pull goes through `Rubber` once and its give does
  // not add up over the steps.
  const Vec2 wanted = contentAtDragStart + InViewport(screenPosition) - dragStart;
  Vec2 shift = (wanted - content->AnchoredPosition()) * Vec2(horizontal, vertical);
  const Vec2 overshoot = Overshoot(shift), view = content->Parent()->Size();
  shift -= overshoot;
  if (movement == ScrollMovement::Elastic) shift += Vec2(Rubber(overshoot.x, view.x), Rubber(overshoot.y, view.y));
  content->position += Vec3(shift, 0);
}

}  // namespace vellmoor
