/*
 * Keeps the enabled cameras in a shared stack and turns a camera's node position and half height
 * into the view that is drawn. OnEnable and OnDisable maintain that stack, from which Main
 * answers.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/scene/Fields.h"

namespace vellmoor {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.back(); }

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Rect Camera::VisibleRect() const {
  const Vec2 center(GetNode().WorldPosition()), reach(orthographicSize * Aspect(), orthographicSize);
  return Rect::Between(center - reach, center + reach);
}

Affine Camera::WorldToScreen() const {
  const float pixelsPerUnit = orthographicSize > 0 ? Screen::Size().y / (2 * orthographicSize) : kPixelsPerUnit;
  // Puts the node's position at the middle of the screen. With a half height of 5, a screen 1000
  // pixels high gives 100 pixels a unit.
  return Affine::From(Screen::Size() / 2.f - Vec2(GetNode().WorldPosition()) * pixelsPerUnit, Vec2(pixelsPerUnit));
}

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize);
  fields("background", background);
}

void Camera::OnEnable() { enabledCameras.push_back(this); }
// Main then falls back to the camera enabled before this one. The stack holds bare pointers, so
// this must run before the camera is destroyed.
void Camera::OnDisable() { std::erase(enabledCameras, this); }

}  // namespace vellmoor
