#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace vellmoor {

class Image;
class MoveCamera;

/// The small map in the corner. It scrolls with the camera inside its mask, and marks the leader, chests and gates.
class MinimapController : public Component {
 public:
  /// Starts over with a picture of the map; without one the minimap stays blank.
  void Set(SpritePtr sprite, Node& camera, Node& player);
  void UpdateCamera();
  void UpdatePlayer();
  void DestroyMinimapIcon(const Node& object);

  void Describe(Fields& fields) override;
  void OnLateFrame() override;

  /// Units to a pixel of the picture.
  float MinimapScale = 10;
  Ref<Image> SelfImage;
  /// Beside the map image, under the mask.
  Ref<Image> PlayerImage;
  /// The hidden pattern of the icons: a child of the map image, anchored at its top left.
  Ref<Image> OtherIcon;

  bool IsSet = false;
  /// The icons, and the object that each stands for.
  std::vector<Ref<Node>> IconList, IconObjList;

 private:
  void FitToMask();
  void CreateIcons();

  Ref<MoveCamera> CameraCtrl;
  Ref<Node> TargetCamera, TargetPlayer, SelfMask;
  Vec3 PrevCameraPos, PrevPlayerPos;
  /// The shift that last kept the image covering the mask.
  Vec2 Correction;
};

}  // namespace vellmoor
