// The list of a party member's skills.
#pragma once

#include <vector>

#include "menus/lists/ScrollController.h"

namespace vellmoor {

class Image;

/// `CreateList` takes the party slot. Select numbers are skill ids.
class ScrollSkillList : public ScrollController {
 public:
  static constexpr const char* READY_PATH = "Ready";
  static constexpr const char* ICON_PATH = "Icon";

  /// What flashes on the current entry in battle: the button and its ready mark.
  static std::vector<Image*> BattleFlashImages(ButtonAnimation& button);
  /// The skills in a party member's battle slots, in slot order.
  static std::vector<int> SkillIds(int partySlot);

  void Describe(Fields& fields) override;

  /// The grey of the icon of a skill that cannot be used now.
  float BattleNonReadyColor = 0.5f;
  /// The party slot.
  int CharCount = 0;
  bool IsBattle = false;
  bool IsSilence = false;

 protected:
  void SetNodeCreateLength(int id) override;
  void SetNodeUnique(int index, Node& entry) override;
  void Highlight(ButtonAnimation& button) override;
};

}  // namespace vellmoor
