// The touch pad that walks the leader: a drag moves, and a release without a drag confirms.
#pragma once

#include "framework/pad/BasePad.h"

namespace vellmoor {

class CanvasGroup;

/// Its node is anchored at the lower left of a canvas whose unit is a screen pixel.
class VirtualPadController : public BasePad {
 public:
  /// The code of a confirm for event conditions; up, down, right and left follow it.
  static constexpr int kConfirmAction = 61, kNoAction = -1;

  VirtualPadController() { partsCenterMargin = 150; }

  void Init();
  /// Once a frame. What it reports lasts until the scene's after-update callback.
  void Run(BaseScene& scene);
  /// Reads the highlight, so the last direction outlasts its release.
  int GetPadEventAction() const;
  /// Lets go of the finger while an event or a window has the input.
  void EventSetting();
  /// The same, leaving the picture alone.
  void MapChangeWaitSetting();
  void NonFixedPadHide(bool isCheckTouch, bool isFade);
  void DoEnable(bool isActive, bool isFade) override;

  void ChangePadSize();
  void ChangePadMargin();
  void SetActionDistanceScreen();
  /// The parts show it from their next colouring.
  void SetPadImageAlpha(float alpha);
  /// The alpha of the whole canvas.
  void SetPadAlpha(float alpha) override;
  void ChangePadColor(bool isActive, ePadPartsName part) { PaintParts(isActive, part); }
  /// Where the pad's centre goes. The finger's drag is then measured from there.
  Vec2 GetPadLocationFiexd(bool isPositionUpdate);
  void InitPadFade(bool isFadeIn);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  Color defaultColor = Color::White();
  /// The size at which `moveActionDistance` applies as it stands.
  float padBaseSize = 25;
  /// The floating pad's touch area: left, bottom, right and top edge as fractions of the screen.
  Rect touchRectNonFixed{0, 0, 1, 1};
  /// Pixels kept between a floating pad and the screen's edges.
  float drawRectRange = 50;
  float padAlpha = 1;

 private:
  Node* PadNode() const override { return &GetNode(); }
  void PaintPart(Node& node, ePadPartsName part, bool isSelected) override;
  void Place(bool isPositionUpdate) override;
  Rect TouchArea() const override;
  bool IsCheckPadTouch(eTouchState state, int index) const override;
  float PadAlpha() const override;
  float FadeInStartAlpha() const override { return padOption.isFixed ? 1 : 0; }
  void EndFade(bool isFadeIn) override { InitPadFade(isFadeIn); }

  Ref<CanvasGroup> canvasGroup;
};

}  // namespace vellmoor
