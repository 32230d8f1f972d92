#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "field/eventers/EventerData.h"

namespace vellmoor {

class BaseCharacterController;
class EmotionController;

/// Gives an eventer its place on the map: on a node of its own, or on a character that it then follows.
class FiledEventer : public Component {
 public:
  void Init() { CtrlIndex = 0; }
  /// True when the script was started. An eventer that is used up removes itself after this frame's eventers.
  bool UpdateEventer();
  /// Lets `EvData` ask this component where things are.
  void SetRectAtion();
  EventerData::PlacedRect GetEventerRect(EventerData::eEventerRect kind);
  EventerData::PlacedRect GetEventerRects(EventerData::eEventerRect kind, int index) const;
  bool IsAttachCharacterActive() const { return GetNode().IsActiveInHierarchy(); }

  void OnFirstFrame() override;

  EventerData EvData;
  int CtrlIndex = 0;
  /// This eventer's own balloon, if it has one.
  Ref<EmotionController> EmoCtrl;

 private:
  BaseCharacterController* AttachedCharacter() const;
  EventerData::PlacedRect SelfRect();
  EventerData::PlacedRect NewCreateRect();
  void Remove();

  // Both keep the facing that the character had when they were first asked for.
  std::optional<ExRect> characterRect;
  std::optional<ExRect> turnedRect;
};

}  // namespace vellmoor
