/*
 * Lists the items that pass the ownership and use test. The entry count and the content of each
 * node come from the same Entries() filter, so a node's index is a position in that list and not
 * an item id.
 */
#include "menus/lists/ScrollItemList.h"

#include "menus/lists/ItemRows.h"

namespace vellmoor {

using namespace menus;

bool ScrollItemList::IsCheckItemKind(int id) const {
  return Data().GetItem(id, false) > 0 && Data().isItem[id][IsBattle ? DLDH::IT_IS_USE_BT : DLDH::IT_IS_USE_FI];
}

std::vector<int> ScrollItemList::Entries() const {
  return ItemRows([this](int id) { return IsCheckItemKind(id); });
}

void ScrollItemList::SetNodeCreateLength(int /*id*/) { SetEntryCount(static_cast<int>(Entries().size())); }

void ScrollItemList::SetNodeUnique(int index, Node& entry) {
  const std::vector<int> items = Entries();
  // Entries() is worked out again on each call, so an index from before the bag shrank can lie
  // past its end; the node is then left as it was.
  if (!MasterTables::HasRow(items, index)) return;
  SetPicture(entry, ICON_PATH, ItemSprite(items[index]));
  BindButton(entry, index, items[index]);
}

}  // namespace vellmoor
