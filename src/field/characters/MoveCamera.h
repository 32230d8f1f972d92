// The field's camera: it follows a target with a smooth lag and keeps the view inside the map.
#pragma once

#include <optional>

#include "field/characters/BaseCamera.h"

namespace vellmoor {

class MoveCamera : public BaseCamera {
 public:
  struct CameraTracking {
    void Describe(Fields& fields);

    bool isMove = true;
    Ref<Node> targetObject;
    /// The smoothing time in seconds; 0 follows at once.
    float lateSpeed = 0;
    bool isKeepInside = true;
  };

  /// Jumps to the position, and looks at the map's size afresh.
  void ResetCamera(Vec3 position);
  /// The map's top-left corner, and its size.
  Rect TrakingRect();
  /// The part of the world in view.
  Rect GetCameraRect() const;
  /// Where the camera would centre its target; nothing while it follows none.
  std::optional<Vec3> IsTargetTrakingVector() const;
  void RunTraking();

  void Describe(Fields& fields) override;
  /// Before whatever looks at the camera late in the frame.
  int Order() const override { return -10; }
  void OnFirstFrame() override;
  void OnLateFrame() override { RunTraking(); }

  CameraTracking trakingSetting;

 private:
  void KeepInsideMap();

  /// The spring's velocity.
  Vec3 trakingSpeed;
  std::optional<Rect> trakingRect;
};

}  // namespace vellmoor
