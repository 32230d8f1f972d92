/*
 * Shows either a shop's wares or the items that can be sold, with name, price and icon. `IsBuy`,
 * set while the list is being sized, picks both the filter in Entries() and the price column, so
 * the two modes share one path.
 */
#include "menus/lists/ScrollShopList.h"

#include "engine/ui/Button.h"
#include "framework/widgets/ButtonAnimation.h"
#include "menus/lists/ItemRows.h"

namespace vellmoor {

using namespace menus;

bool ScrollShopList::IsCheckSellItem(int id) const {
  return Data().GetItem(id, false) >= 1 && Data().isItem[id][DLDH::IT_IS_SELL];
}

bool ScrollShopList::IsCheckBuyItem(int kind) const {
  // Kind 3 tests bit 2, so a `ShopKind` of 5 (binary 101) stocks kinds 1 and 3. The mask keeps the
  // shift within 0 to 31, which makes kind 33 share bit 0 with kind 1.
  constexpr int kBitIndexMask = 31;
  // The test is signed, so the top bit stocks nothing.
  return kind != 0 && (ShopKind & (1 << ((kind - 1) & kBitIndexMask))) > 0;
}

std::vector<int> ScrollShopList::Entries() const {
  return ItemRows(
      [this](int id) { return IsBuy ? IsCheckBuyItem(Data().itemData[id][DLDH::IT_BUY_KIND]) : IsCheckSellItem(id); });
}

void ScrollShopList::SetNodeCreateLength(int id) {
  // Must be set before Entries() is counted, because the filter reads it.
  IsBuy = id == 0;
  SetEntryCount(static_cast<int>(Entries().size()));
}

void ScrollShopList::SetNodeUnique(int index, Node& entry) {
  const std::vector<int> items = Entries();
  if (!MasterTables::HasRow(items, index)) return;
  // Stored before SetNode, which reads the index back from the button. A caller of SetNode
  // therefore needs only the node and the item id.
  Part<ButtonAnimation>(entry, ".").HardKeyGroupIndex = index;
  SetNode(entry, items[index]);
}

void ScrollShopList::SetNode(Node& entry, int itemID) {
  SetLabel(entry, NAME_PATH, Data().itemStr[itemID][DLDH::IT_STR_NAME]);
  // Only this node is hidden; the entry count and the other nodes' indices stay as they are.
  if (!IsBuy) entry.SetActive(Data().GetItem(itemID, false) >= 1);
  Part<Button>(entry, ".").interactable = true;
  const int price = Data().itemData[itemID][IsBuy ? DLDH::IT_BUY_PRICE : DLDH::IT_SELL_PRICE];
  SetLabel(entry, GOLD_PATH, std::to_string(price) + " G");
  SetPicture(entry, ICON_PATH, ItemSprite(itemID));
  BindButton(entry, Part<ButtonAnimation>(entry, ".").HardKeyGroupIndex, itemID);
}

}  // namespace vellmoor
