/*
 * Fits the virtual area to the screen, then derives the camera's orthographic size from the
 * virtual height and the zoom. Zoom changes end in SetZoom, whether they come from a call, a fade
 * or a direct write to the field that OnFrame notices. Fades and spins run as tasks over game time
 * and check at each frame that the camera still exists.
 */
#include "field/characters/BaseCamera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace vellmoor {

namespace {

constexpr float kFullTurn = 360;

// If the camera goes away midway, the fade ends early but still calls `done`.
Task FadeZoom(Ref<BaseCamera> camera, float target, float time, std::function<void()> done) {
  if (time <= 0 || target <= 0) co_return;
  const float from = camera->zoom, start = Time::Game();
  while (camera && Time::Game() < start + time) {
    camera->SetZoom(Lerp(from, target, Progress(Time::Game() - start, time)));
    co_await NextFrame();
  }
  // The last frame of the loop may fall short of the full time, so the exact target is set here.
  if (camera) camera->SetZoom(target);
  if (done) done();
}

}  // namespace

void BaseCamera::Describe(Fields& fields) { fields("zoom", zoom); }

// The order matters: SetZoom needs the camera reference and the virtual height.
void BaseCamera::OnCreate() {
  cameraObject = GetComponent<Camera>();
  SetVirtualSize();
  BaseOrthographicSize = NowOrthographicSize = VirtualHeight / 2 / PIXELS_PER_UNIT;
  SetZoom(zoom);
}

void BaseCamera::OnFrame() {
  if (zoom != PrevFrameZoom) SetZoom(zoom);
}

// The smaller ratio fills its axis exactly and the other axis gains margins. A 1280 by 2400 screen
// has ratios 2 and 2.5, so the view is 640 by 1200 with PadH 120.
void BaseCamera::SetVirtualSize() {
  WidthRatio = Screen::Size().x / INSCRIBED_VIRTUAL_WIDTH;
  HeightRatio = Screen::Size().y / INSCRIBED_VIRTUAL_HEIGHT;
  VirtualWidth = WidthRatio > HeightRatio ? Screen::Size().x / HeightRatio : INSCRIBED_VIRTUAL_WIDTH;
  VirtualHeight = WidthRatio < HeightRatio ? Screen::Size().y / WidthRatio : INSCRIBED_VIRTUAL_HEIGHT;
  HalfWidth = VirtualWidth / 2;
  HalfHeight = VirtualHeight / 2;
  PadW = (VirtualWidth - INSCRIBED_VIRTUAL_WIDTH) / 2;
  PadH = (VirtualHeight - INSCRIBED_VIRTUAL_HEIGHT) / 2;
}

// Updating PrevFrameZoom as well keeps OnFrame from applying the same value again. With a virtual
// height of 1200, zoom 2 gives 1200 / 4 / 100 = 3, half the base size of 6.
void BaseCamera::SetZoom(float newZoom) {
  if (newZoom <= 0) return;
  zoom = PrevFrameZoom = newZoom;
  NowOrthographicSize = VirtualHeight / (2 * zoom) / PIXELS_PER_UNIT;
  if (cameraObject) cameraObject->orthographicSize = NowOrthographicSize;
}

Task BaseCamera::SetZoomFade(float target, float time, std::function<void()> done) {
  return FadeZoom(this, target, time, std::move(done));
}

Task BaseCamera::SetRotation(int count, float time) { return Spin(this, count, time); }

Task BaseCamera::Spin(Ref<BaseCamera> camera, int count, float time) {
  if (count == 0) co_return;
  // Only the first of several overlapping spins records the angle. A later one would otherwise
  // take a half-turned view as its resting place.
  if (camera->runningSpins++ == 0) camera->restAngle = camera->GetNode().rotation;
  for (const float start = Time::Game(); camera && Time::Game() < start + time;) {
    camera->GetNode().rotation = camera->restAngle + count * kFullTurn * Progress(Time::Game() - start, time);
    co_await NextFrame();
  }
  if (!camera) co_return;
  --camera->runningSpins;
  camera->GetNode().rotation = camera->restAngle;
}

}  // namespace vellmoor
