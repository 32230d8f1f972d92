// A shop's list of wares, or of what the party can sell there.
#pragma once

#include "menus/lists/ScrollController.h"

namespace vellmoor {

/// `CreateList(0)` lists the wares and `CreateList(1)` what can be sold. Select numbers are item ids.
class ScrollShopList : public ScrollController {
 public:
  static constexpr const char* NAME_PATH = "Name";
  static constexpr const char* GOLD_PATH = "Gold";
  static constexpr const char* ICON_PATH = "Icon";

  bool IsCheckSellItem(int id) const;
  bool IsCheckBuyItem(int kind) const;
  /// The item ids that the list shows.
  std::vector<int> Entries() const;
  /// Shows an item on a node; in the sell list, hides the node of an item that has run out.
  void SetNode(Node& entry, int itemID);

  /// Bit k - 1 stocks the items of buy kind k.
  int ShopKind = 0;
  bool IsBuy = true;

 protected:
  void SetNodeCreateLength(int id) override;
  void SetNodeUnique(int index, Node& entry) override;
};

}  // namespace vellmoor
