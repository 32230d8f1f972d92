// The list of the items that can be used here.
#pragma once

#include "menus/lists/ScrollController.h"

namespace vellmoor {

/// Select numbers are item ids.
class ScrollItemList : public ScrollController {
 public:
  static constexpr const char* ICON_PATH = "TopImage";

  /// Owned, and usable in battle or on the field as `IsBattle` says.
  bool IsCheckItemKind(int id) const;
  /// The item ids that the list shows.
  std::vector<int> Entries() const;

  bool IsBattle = false;

 protected:
  void SetNodeCreateLength(int id) override;
  void SetNodeUnique(int index, Node& entry) override;
};

}  // namespace vellmoor
