// The list of the spare weapons or armour that one character may wear.
#pragma once

#include "engine/render/Sprite.h"
#include "menus/lists/ScrollController.h"

namespace vellmoor {

/// `CreateList` takes the item kind. Select numbers are item ids.
class ScrollWeaponList : public ScrollController {
 public:
  static constexpr const char* NAME_PATH = "Name";
  static constexpr const char* VALUE_PATH = "Value";
  static constexpr const char* S_ICON_PATH = "SIcon";
  static constexpr const char* ICON_PATH = "Icon";

  /// The item is equipment of this kind, nobody wears the last copy, and the character may.
  static bool CanEquip(int id, int kind, int character);
  /// A copy is left over when those that the party wears are taken off the count.
  static bool IsCheckOtherPlayerEquip(int id);
  bool IsCheckItemKind(int id) const { return CanEquip(id, ItemID, CharaID); }
  /// The item ids that the list shows.
  std::vector<int> Entries() const;

  void Describe(Fields& fields) override;

  SpritePtr ATSprite, DFSprite;
  /// The item kind that is listed.
  int ItemID = 0;
  int CharaID = 0;

 protected:
  void SetNodeCreateLength(int id) override;
  void SetNodeUnique(int index, Node& entry) override;
};

}  // namespace vellmoor
