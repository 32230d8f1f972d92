// Marks its node as a screen panel of one kind, which game code reaches through the UIManager.
#pragma once

#include "engine/core/Component.h"
#include "framework/ui/eUIKind.h"

namespace vellmoor {

class UIController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  eUIKind uiKind = eUIKind::Default;
};

}  // namespace vellmoor
