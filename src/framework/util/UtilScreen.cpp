/*
 * Derives scale factors, aspect and physical sizes from the current screen size and DPI, computing
 * them anew on each call. The rate functions compare the screen with the base display size. The
 * millimetre functions go through GetDPI, so its fallback reaches them all. Resolution changes are
 * handed to the platform's player activity.
 */
#include "framework/util/Util.h"

#include <numeric>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace vellmoor {

namespace {

constexpr float kDefaultDpi = 240;
constexpr float kPortraitReferenceHeight = 960;
constexpr float kWidthMatchTolerance = 0.1f;

Vec2 ScaleAgainstReference() { return Screen::Size() / Vec2(Util::BASE_DISPLAY_SIZE_W, Util::BASE_DISPLAY_SIZE_H); }

}  // namespace

float Util::GetPlayDisplaySizeW() { return Screen::Size().x; }
float Util::GetPlayDisplaySizeH() { return Screen::Size().y; }

// The height factor is capped by the width factor: scales of 1.5 and 1.2 give {1.5, 1.2}, while
// 1.2 and 1.5 give {1.2, 1.2}.
Vec2 Util::GetRealScreenRate() {
  const Vec2 scale = ScaleAgainstReference();
  return {scale.x, std::min(scale.x, scale.y)};
}

// True while the width scale is no more than the tolerance below the height scale: 1.0 against
// 1.05 passes, 1.0 against 1.3 does not.
bool Util::IsGetRealScreenRate() {
  const Vec2 scale = ScaleAgainstReference();
  return scale.x + kWidthMatchTolerance >= scale.y;
}

// Dividing by the greatest common divisor gives the smallest whole ratio: 1920 x 1080 has divisor
// 120 and becomes 16 and 9.
Util::Aspect Util::CalcScreenAspect() {
  const int divisor = std::gcd(Screen::Width(), Screen::Height());
  return {Screen::Width() / divisor, Screen::Height() / divisor, Screen::Size().x / Screen::Size().y};
}

Rect Util::GetScreenRect() { return Screen::Bounds(); }

float Util::GetScrennRate() { return Screen::Size().y / kPortraitReferenceHeight; }

void Util::ChangeAspect(int changeHeight) {
  // One factor for both sides keeps the aspect, and the cap at 1 means the size is never raised:
  // 1080 x 1920 with a height of 960 becomes 540 x 960.
  const Vec2 size = Screen::Size() * std::min(static_cast<float>(changeHeight) / Screen::Size().y, 1.0f);
  PluginHost::CallStatic(PLAYER_ACTIVITY_HOST, "setResolution", {ToInt(size.x), ToInt(size.y), true});
}

Vec3 Util::ConvertRectToWorldPoint(const Node& rect) {
  const Canvas* canvas = rect.GetComponentInParent<Canvas>();
  // Without a canvas, or on a world-space one, the position is already in the world. Otherwise it
  // is taken as a screen point and put through the inverse of the main camera's matrix, with z at
  // 0.
  if (!canvas || canvas->worldSpace) return rect.WorldPosition();
  const Camera* camera = Camera::Main();
  return camera ? Vec3(camera->WorldToScreen().Inverse()(Vec2(rect.WorldPosition())), 0) : Vec3();
}

float Util::GetDPI() { return Screen::dpi > 0 ? Screen::dpi : kDefaultDpi; }

float Util::GetDisplayWidthMM() { return Screen::Size().x / GetDPI() * INCH_CONV_MM; }
float Util::GetDisplayHeightMM() { return Screen::Size().y / GetDPI() * INCH_CONV_MM; }

// The screen width cancels out, which leaves mm / INCH_CONV_MM * GetDPI().
float Util::GetDisplayPixelRequiredTargetSizeX(float mm) { return mm / GetDisplayWidthMM() * Screen::Size().x; }
float Util::GetDisplayPixelRequiredTargetSizeY(float mm) { return mm / GetDisplayHeightMM() * Screen::Size().y; }

float Util::GetDisplayPixelRequiredTargetSize(float mm) {
  return (GetDisplayPixelRequiredTargetSizeX(mm) + GetDisplayPixelRequiredTargetSizeY(mm)) / 2;
}

Vec2 Util::GetPixelRequiredTargetSize2D(Vec2 mm) { return mm / INCH_CONV_MM * GetDPI(); }

Vec2 Util::GetScaleResuiredTargetSize2D(Vec2 mm, Vec2 size, Vec2 scale) {
  // Dividing the size by its present scale gives the unscaled size: 200 pixels at scale 2 are 100,
  // so a target of 150 pixels needs scale 1.5.
  return GetPixelRequiredTargetSize2D(mm) / (size / scale);
}

}  // namespace vellmoor
