// The on-screen pad drawn with sprites in the world, for scenes without a pad canvas.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/pad/BasePad.h"

namespace vellmoor {

class PadController : public BasePad {
 public:
  using PadPartsName = ePadPartsName;

  struct PadTextureClass {
    void Describe(Fields& fields);

    SpritePtr centerTexture, upTexture, downTexture, rightTexture, leftTexture;
  };

  PadController();

  void Init();
  /// Once a frame. What it reports lasts until the scene's after-update callback.
  void Run(BaseScene& scene);
  void DoEnable(bool flag, bool fadeFlag) override;
  /// False, with a line in the log, without `padObject`.
  bool CheckInstance() const;

  void ChangePadMargin();
  /// With `isOutsideAccess` the pad is shown anew for the present finger.
  void ChangePadSize(bool isOutsideAccess = true);
  void SetActionDistanceScreen() { SetPadActionDistanceScreen(moveActionDistance); }
  void ChangePadImage(bool flag, PadPartsName parts) { PaintParts(flag, parts); }
  SpritePtr GetPadTexture(PadPartsName parts) const;
  Rect GetTouchEnableRect() const;
  /// In the world.
  Vec2 GetPadLocationFiexd(bool isPositionUpdate);
  void SetPadAlpha(float alpha) override;
  void InitPadFade();

  void Describe(Fields& fields) override;

  Ref<Node> padObject;
  PadTextureClass padTexture;
  /// Left, bottom, right and top edge: as fractions of the screen while floating, in millimetres while fixed.
  Rect touchEnableRectNonFixed{0, 0, 1, 1}, touchEnableRectFixed{0, 0, 1, 1};

 private:
  Node* PadNode() const override { return padObject; }
  void PaintPart(Node& node, ePadPartsName part, bool isSelected) override;
  void Place(bool isPositionUpdate) override;
  Rect TouchArea() const override { return GetTouchEnableRect(); }
  bool IsShown() const override { return padObject->IsActiveInHierarchy(); }
  float PadAlpha() const override;
  void EndFade(bool) override { InitPadFade(); }
  static float CameraZoomRate();
  float SpanInPixels(PadPartsName high, PadPartsName low, int axis) const;
};

}  // namespace vellmoor
