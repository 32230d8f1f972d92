// Shows one of the battle's state icons on a help page.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

/// Sits beside an image.
class HelpStateIcon : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// The icon's place in the sheet.
  int entry = 0;
};

}  // namespace vellmoor
