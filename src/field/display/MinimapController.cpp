/*
 * Scrolls a picture of the map under a mask so that the camera's view stays in the middle, and
 * keeps the leader's marker and the object icons in place on it. Set prepares the picture and
 * icons, after which OnLateFrame moves things when the camera or the leader has moved, or when
 * CharacterManager asks for it. The camera step and the player step share the last seen positions.
 */
#include "field/display/MinimapController.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "field/FieldScene.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/MoveCamera.h"
#include "field/display/MapIcons.h"

namespace vellmoor {

void MinimapController::Describe(Fields& fields) {
  fields("MinimapScale", MinimapScale);
  fields("SelfImage", SelfImage);
  fields("PlayerImage", PlayerImage);
  fields("OtherIcon", OtherIcon);
}

void MinimapController::Set(SpritePtr sprite, Node& camera, Node& player) {
  for (Node* icon : IconList) icon->Destroy();
  IconList.clear();
  IconObjList.clear();
  SelfImage->sprite = sprite;
  // While this is false, OnLateFrame leaves the nodes and the camera alone.
  IsSet = sprite != nullptr;
  if (!IsSet) return;

  SelfMask = SelfImage->GetNode().Parent();
  CameraCtrl = camera.GetComponent<MoveCamera>();
  TargetCamera = &camera;
  TargetPlayer = &player;
  // The order matters: icons are placed by the fitted size, and UpdatePlayer measures from where
  // UpdateCamera has put the image.
  FitToMask();
  CreateIcons();
  UpdateCamera();
  UpdatePlayer();
}

void MinimapController::FitToMask() {
  const Vec2 size = SelfImage->sprite->Size() * MinimapScale;
  const Vec2 shortfall = SelfMask->Size() / size;
  // Enlarges the image until it covers the mask both ways, and never shrinks it. For 100 by 200
  // under a mask of 150 by 150 the factor is max(1.5, 0.75, 1), giving 150 by 300.
  SelfImage->GetNode().SetSize(size * std::max({shortfall.x, shortfall.y, 1.f}));
}

void MinimapController::CreateIcons() {
  const FieldScene& field = *FieldScene::Current();
  for (auto [object, icon] : MapIcons::ClosedObjects(field)) {
    const Vec2 place = MapIcons::Project(field, object->position, SelfImage->GetNode().Size());
    IconList.push_back(MapIcons::Copy(OtherIcon->GetNode(), place, icon));
    IconObjList.push_back(object);
  }
}

void MinimapController::UpdateCamera() {
  Node& image = SelfImage->GetNode();
  Node& marker = PlayerImage->GetNode();
  const Vec2 size = image.Size();
  const Vec2 viewed = CameraCtrl->GetCameraRect().Center() / CameraCtrl->TrakingRect().Max();
  // The image position that brings the viewed point to the middle. World y falls going down, hence
  // the plus: a view at (0.5, -0.5) gives no shift, and 0.25 across an image 400 wide shifts it
  // right by 100.
  const Vec2 centred(size.x * (0.5f - viewed.x), -size.y * (0.5f + viewed.y));
  // Near the map's edges the image stops, and the marker leaves the middle instead.
  const Vec2 slack = glm::max((size - SelfMask->Size()) / 2.f, Vec2());
  // How far the wanted position oversteps the slack: 180 with a slack of 150 gives -30.
  const Vec2 correction = glm::clamp(centred, -slack, slack) - centred;

  image.SetAnchoredPosition(centred + correction);
  // The marker is not a child of the image, so the old correction is taken out and the new one put
  // in.
  marker.SetAnchoredPosition(marker.AnchoredPosition() - Correction + correction);
  Correction = correction;
  PrevCameraPos = TargetCamera->position;
  // Recording the leader here as well means that UpdatePlayer does not follow in the same frame
  // unless it is forced.
  PrevPlayerPos = TargetPlayer->position;
}

void MinimapController::UpdatePlayer() {
  const Node& image = SelfImage->GetNode();
  const Vec2 size = image.Size();
  // The image is positioned by its centre, so half its size leads to the corner from which map
  // positions count.
  const Vec2 topLeft = image.AnchoredPosition() + Vec2(-size.x, size.y) / 2.f;
  PlayerImage->GetNode().SetAnchoredPosition(topLeft +
                                             Vec2(TargetPlayer->position) / CameraCtrl->TrakingRect().Max() * size);
  PrevPlayerPos = TargetPlayer->position;
}

void MinimapController::OnLateFrame() {
  if (!IsSet || !TargetPlayer || !TargetCamera) return;
  // Reading the request also clears it, so one request forces one update.
  const bool isForced = std::exchange(CharacterManager::Instance()->IsMinimapUpdate, false);
  if (isForced || !Equal(TargetCamera->position, PrevCameraPos)) UpdateCamera();
  if (isForced || !Equal(TargetPlayer->position, PrevPlayerPos)) UpdatePlayer();
}

void MinimapController::DestroyMinimapIcon(const Node& object) {
  const auto entry = std::ranges::find(IconObjList, &object, &Ref<Node>::Get);
  if (entry == IconObjList.end()) return;
  // The two lists run in parallel, so the object's index finds its icon. Both entries must go
  // together, or later lookups would hit the wrong icon.
  const auto icon = IconList.begin() + (entry - IconObjList.begin());
  (*icon)->Destroy();
  IconList.erase(icon);
  IconObjList.erase(entry);
}

}  // namespace vellmoor
