// Sizes its node's camera so that an area of 640 by 960 virtual pixels always fits, and zooms and spins it.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace vellmoor {

class Camera;

class BaseCamera : public Component {
 public:
  static constexpr float INSCRIBED_VIRTUAL_WIDTH = 640, INSCRIBED_VIRTUAL_HEIGHT = 960;
  static constexpr float PIXELS_PER_UNIT = 100;

  void SetVirtualSize();
  /// A zoom of 0 or less is ignored.
  void SetZoom(float newZoom);
  /// The view's size against its size at zoom 1.
  float GetZoomRate() const { return NowOrthographicSize / BaseOrthographicSize; }
  /// Without a time nothing happens, not even `done`. The task may be started on any component.
  Task SetZoomFade(float target, float time, std::function<void()> done = {});
  /// Spins `count` whole turns. The task may be started on any component.
  Task SetRotation(int count, float time);
  int GetOrgX() const { return ToInt(PadW - HalfWidth); }
  int GetOrgY() const { return ToInt(PadH - HalfHeight); }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  /// 2 shows half as much in each direction.
  float zoom = 1;
  Ref<Camera> cameraObject;
  float VirtualWidth = 0, VirtualHeight = 0;
  float HalfWidth = 0, HalfHeight = 0;
  /// The margins around the inscribed area.
  float PadW = 0, PadH = 0;
  /// Screen pixels to a virtual pixel.
  float WidthRatio = 0, HeightRatio = 0;
  /// Half the view's height in world units, at zoom 1 and now.
  float BaseOrthographicSize = 0, NowOrthographicSize = 0;

 private:
  static Task Spin(Ref<BaseCamera> camera, int count, float time);

  float PrevFrameZoom = 0;
  /// Spins that overlap share the angle to come back to.
  int runningSpins = 0;
  float restAngle = 0;
};

}  // namespace vellmoor
