#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vellmoor {

/// A text that rises over a character and fades away.
class WorldSpaceUI : public Component {
 public:
  enum class eUIKind { wText, wImage };

  /// Starts the show, or starts it over. Only for the text kind.
  void SetText(const std::string& text);

  void Describe(Fields& fields) override;
  void OnFrame() override;

  eUIKind SelfKind = eUIKind::wText;
  Ref<Node> TargetObject;
  /// From the target to where the text appears, and how far it drifts from there; in world units.
  float TargetMarginX = 0, TargetMarginY = 0;
  float AddX = 0, AddY = 0;
  float ShowTime = 0.8f;

  bool IsShow = false;
  /// How far the show has come, 0..1.
  float ShowEndTime = 0;

 private:
  void ShowProgress();
};

}  // namespace vellmoor
