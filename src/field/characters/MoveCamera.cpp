/*
 * Moves the camera toward a target with a damped spring, then limits it to the map. RunTraking
 * does this late in the frame: it takes the target's position, applies Spring, and calls
 * KeepInsideMap if that is wanted. The spring's velocity is kept between frames, and the map's
 * rectangle is kept until ResetCamera drops it.
 */
#include "field/characters/MoveCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tilemap/TileMap.h"

namespace vellmoor {

namespace {

/// One step of a critically damped spring that takes about `smoothTime` to close in.
Vec3 Spring(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
  // Besides following at once, this avoids a division by zero below.
  if (smoothTime <= 0) {
    velocity = {};
    return to;
  }
  const float omega = 2 / smoothTime, decay = std::exp(-omega * seconds);
  const Vec3 offset = from - to;
  // This is the exact solution for the elapsed time, so a long frame does not overshoot or blow up
  // from rest. With a smoothing time of 0.5, omega is 4; after 0.25 seconds from rest about 0.74
  // of the offset remains.
  const Vec3 drift = (velocity + omega * offset) * seconds;
  velocity = (velocity - omega * drift) * decay;
  return to + (offset + drift) * decay;
}

/// The centre of a view that stays between `low` and `high`; their middle when it cannot.
float CentreWithin(float centre, float viewSize, float low, float high) {
  const float least = low + viewSize / 2, most = high - viewSize / 2;
  // For a map from 0 to 10, a view of 4 keeps its centre between 2 and 8. A view of 12 would give
  // 6 and 4, an order that clamp does not allow, so the centre is 5.
  return least > most ? (low + high) / 2 : std::clamp(centre, least, most);
}

}  // namespace

void MoveCamera::CameraTracking::Describe(Fields& fields) {
  fields("isMove", isMove);
  fields("targetObject", targetObject);
  fields("lateSpeed", lateSpeed);
  fields("isKeepInside", isKeepInside);
}

void MoveCamera::Describe(Fields& fields) {
  BaseCamera::Describe(fields);
  fields("trakingSetting", trakingSetting);
}

void MoveCamera::OnFirstFrame() {
  // Starts on the target, without a glide from wherever the node was placed.
  if (const auto target = IsTargetTrakingVector()) GetNode().position = *target;
}

void MoveCamera::ResetCamera(Vec3 position) {
  trakingRect.reset();
  GetNode().SetAnchoredPosition(Vec2(position));
}

Rect MoveCamera::TrakingRect() {
  if (!trakingRect) {
    const TileMap* map = World::FindComponent<TileMap>();
    // The empty result is not stored, so the next call looks for the map again.
    if (!map || !map->HasMap()) return {};
    const Vec3 corner = map->GetNode().WorldPosition();
    trakingRect = Rect{corner.x, corner.y, map->CellSize().x * map->Width(), map->CellSize().y * map->Height()};
  }
  return *trakingRect;
}

Rect MoveCamera::GetCameraRect() const {
  // The orthographic size is half the view's height; the aspect ratio gives the half width.
  const Vec2 half{NowOrthographicSize * cameraObject->Aspect(), NowOrthographicSize};
  return {GetNode().position.x - half.x, GetNode().position.y - half.y, 2 * half.x, 2 * half.y};
}

std::optional<Vec3> MoveCamera::IsTargetTrakingVector() const {
  if (!trakingSetting.isMove || !trakingSetting.targetObject) return std::nullopt;
  // Keeps the camera's own depth, so the spring pulls only in the plane.
  return Vec3(Vec2(trakingSetting.targetObject->WorldPosition()), GetNode().position.z);
}

void MoveCamera::RunTraking() {
  const auto target = IsTargetTrakingVector();
  if (!target) return;
  GetNode().position = Spring(GetNode().position, *target, trakingSpeed, trakingSetting.lateSpeed, Time::Delta());
  if (trakingSetting.isKeepInside) KeepInsideMap();
}

void MoveCamera::KeepInsideMap() {
  const Rect map = TrakingRect(), view = GetCameraRect();
  // An empty rectangle means that there is no map to stay inside.
  if (map.width <= 0) return;
  Vec3& position = GetNode().position;
  position.x = CentreWithin(position.x, view.width, map.x, map.XMax());
  // The map's y is its top edge whereas the view's is its bottom edge, so the lower limit is found
  // by subtracting the height.
  position.y = CentreWithin(position.y, view.height, map.y - map.height, map.y);
}

}  // namespace vellmoor
