/*
 * Keeps item counts and equipment in step. Worn items stay part of the count in dataItem, and
 * GetItem subtracts them when the caller wants the spare ones. Count changes go through SetItem,
 * which holds them within the item's limit, while equipment slots in dataChara store item ids.
 */
#include "gamestate/OriginalGameData.h"

#include <algorithm>

namespace vellmoor {

namespace {

constexpr int kNoItem = -1;
constexpr std::array kEquipSlots = {SDH::SD_CHAR_EQUIP_AT, SDH::SD_CHAR_EQUIP_DF};

}  // namespace

int OriginalGameData::GetEquipID(int chara, int slot, int handOutMark, int initialColumn) {
  if (!IsChara(chara)) return kNoItem;
  CharaRecord& record = dataChara[chara];
  // The mark lets the hand-out happen once: an empty slot gets the starting item, and the item in
  // the slot is added to the counts. Without the mark each lookup would add another one.
  if (record[handOutMark] == 0) {
    record[handOutMark] = 1;
    if (record[slot] == kNoItem) record[slot] = charData[chara][initialColumn];
    AddItem(record[slot], 1);
  }
  return record[slot];
}

int OriginalGameData::GetEquipATID(int chara) {
  return GetEquipID(chara, SDH::SD_CHAR_EQUIP_AT, SDH::SD_CHAR_EQUIP_INIT_AT, DLDH::CH_INIT_AT);
}

int OriginalGameData::GetEquipDFID(int chara) {
  return GetEquipID(chara, SDH::SD_CHAR_EQUIP_DF, SDH::SD_CHAR_EQUIP_INIT_DF, DLDH::CH_INIT_DF);
}

int OriginalGameData::GetEquipHP(int item) const {
  return GetEquipAB(item, GDH::AB_HP) + GetEquipAB(item, GDH::AB_HP_MAX);
}

int OriginalGameData::GetEquipAB(int item, int ability) const {
  if (!IsItem(item) || !HasRow(weaponData, itemData[item][DLDH::IT_WE])) return 0;
  const auto& weapon = weaponData[itemData[item][DLDH::IT_WE]];
  // Both ability pairs of a weapon can name the same ability and then add up: 5 and 3 give 8.
  return (weapon[DLDH::WE_ST_0] == ability ? weapon[DLDH::WE_ST_VA_0] : 0) +
         (weapon[DLDH::WE_ST_1] == ability ? weapon[DLDH::WE_ST_VA_1] : 0);
}

bool OriginalGameData::IsCheckItemWeapon(int item) const {
  if (!IsItem(item)) return false;
  const int kind = itemData[item][DLDH::IT_KIND];
  return kind == GDH::IT_KIND_AT || kind == GDH::IT_KIND_DF;
}

int OriginalGameData::GetItemEquipCount(int item) const {
  if (!IsCheckItemWeapon(item)) return 0;
  int count = 0;
  for (int chara : dataParty) {
    if (!IsChara(chara)) continue;
    for (int slot : kEquipSlots) count += dataChara[chara][slot] == item;
  }
  return count;
}

int OriginalGameData::GetItem(int item, bool isEquipCount) const {
  if (!IsItem(item)) return 0;
  // With 3 owned and 2 worn, the result is 3 when worn ones are included and 1 otherwise.
  return isEquipCount ? dataItem[item] : std::max(dataItem[item] - GetItemEquipCount(item), 0);
}

void OriginalGameData::SetItem(int item, int count) {
  if (!IsItem(item)) return;
  // The lower bound is applied last, so a negative limit in the table still gives 0. std::clamp
  // would need its bounds in order.
  dataItem[item] = static_cast<std::int16_t>(std::max(std::min(count, itemData[item][DLDH::IT_USE_LEN]), 0));
}

void OriginalGameData::AddItem(int item, int amount) {
  constexpr int limit = std::numeric_limits<std::int16_t>::max();
  // Starts from the count that includes worn items, or they would be lost. Limiting the amount
  // keeps the sum within an int.
  SetItem(item, std::max(GetItem(item, true), 0) + std::clamp(amount, -limit, limit));
}

void OriginalGameData::ItemReplace(int oldItem, int newItem) {
  // With equal ids, the final SetItem to 0 would wipe out the item itself.
  if (oldItem == newItem || !IsItem(oldItem) || !IsItem(newItem)) return;
  const bool isWorn = GetItemEquipCount(oldItem) > 0;
  // Refused before anything changes, since the swap below would put an item that cannot be
  // equipped into an equipment slot.
  if (isWorn && !IsCheckItemWeapon(newItem)) return;
  AddItem(newItem, GetItem(oldItem, true));
  SetItem(oldItem, 0);
  if (!isWorn) return;
  for (int chara : dataParty) {
    if (!IsChara(chara)) continue;
    for (int slot : kEquipSlots) {
      if (dataChara[chara][slot] == oldItem) dataChara[chara][slot] = newItem;
    }
  }
}

}  // namespace vellmoor
