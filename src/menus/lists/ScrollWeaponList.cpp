/*
 * Lists the spare equipment of one kind that one character may wear, with its value and icons.
 * `CreateList` supplies the kind, but `CharaID` has to be set beforehand, since the filter reads
 * both.
 */
#include "menus/lists/ScrollWeaponList.h"

#include "engine/scene/Fields.h"
#include "menus/lists/ItemRows.h"

namespace vellmoor {

using namespace menus;

void ScrollWeaponList::Describe(Fields& fields) {
  ScrollController::Describe(fields);
  fields("ATSprite", ATSprite);
  fields("DFSprite", DFSprite);
}

bool ScrollWeaponList::IsCheckOtherPlayerEquip(int id) {
  // With three copies owned and two worn, one is spare and the item is listed; with two and two it
  // is not.
  return Data().GetItem(id, true) - Data().GetItemEquipCount(id) > 0;
}

bool ScrollWeaponList::CanEquip(int id, int kind, int character) {
  constexpr int kBitIndexMask = 31;
  const OriginalGameData& data = Data();
  if (kind != GDH::IT_KIND_AT && kind != GDH::IT_KIND_DF) return false;
  // The kind is compared before the weapon index is read, so that column is used only for rows of
  // the wanted kind.
  if (!IsCheckOtherPlayerEquip(id) || data.itemData[id][DLDH::IT_KIND] != kind) return false;
  const int weapon = data.itemData[id][DLDH::IT_WE];
  // The flags hold one bit per character, and the shift binds before the final `& 1`. A value of 5
  // (binary 101) lets characters 0 and 2 wear the item.
  return MasterTables::HasRow(data.weaponData, weapon) &&
         (data.weaponData[weapon][DLDH::WE_EQ_FLG] >> (character & kBitIndexMask) & 1);
}

std::vector<int> ScrollWeaponList::Entries() const {
  return ItemRows([this](int id) { return IsCheckItemKind(id); });
}

void ScrollWeaponList::SetNodeCreateLength(int id) {
  // Stored before the count, because IsCheckItemKind() compares against it.
  ItemID = id;
  SetEntryCount(static_cast<int>(Entries().size()));
}

void ScrollWeaponList::SetNodeUnique(int index, Node& entry) {
  const std::vector<int> items = Entries();
  if (!MasterTables::HasRow(items, index)) return;
  const int item = items[index];
  // The weapon index needs no check here: CanEquip() has already dropped items whose index has no
  // row in the weapon table.
  const auto& weapon = Data().weaponData[Data().itemData[item][DLDH::IT_WE]];
  SetLabel(entry, NAME_PATH, Data().itemStr[item][DLDH::IT_STR_NAME]);
  SetLabel(entry, VALUE_PATH, weapon[DLDH::WE_ST_VA_0]);
  if (weapon[DLDH::WE_ST_0] == GDH::AB_AT) SetPicture(entry, S_ICON_PATH, ATSprite);
  if (weapon[DLDH::WE_ST_0] == GDH::AB_DF) SetPicture(entry, S_ICON_PATH, DFSprite);
  SetPicture(entry, ICON_PATH, ItemSprite(item));
  BindButton(entry, index, item);
}

}  // namespace vellmoor
