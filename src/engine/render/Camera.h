// Looks straight at the world from its node's position. Without a camera the view is centred on the origin.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class Camera : public Component {
 public:
  /// The camera enabled last; null when none is.
  static Camera* Main();

  float Aspect() const;
  /// The part of the world that is in view.
  Rect VisibleRect() const;
  Affine WorldToScreen() const;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Half the view's height, in world units.
  float orthographicSize = 5;
  Color background = Color::Black();
};

}  // namespace vellmoor
