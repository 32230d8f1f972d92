// Keeps a full-screen picture over the whole screen, whatever its shape.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

/// Grows its node, keeping its shape, until it covers its parent's rectangle, and never shrinks it. A backdrop drawn
/// large enough for the shapes from 4:3 to 16:9 is then left as it is there, and still reaches every edge of a wider
/// or narrower screen. The node is to stand at its parent's centre.
class CoverParent : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace vellmoor
