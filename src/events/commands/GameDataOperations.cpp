// How scripts change and test the game's data.
#include <algorithm>

#include "engine/core/Log.h"
#include "events/GEvent.h"
#include "field/FieldScene.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

// The three constants share the value -1 but belong to different things: the selected item, an
// empty slot of `dataParty`, and the character operand of an experience command.
constexpr int kNoItem = -1;
constexpr int kNoCharacter = -1;
constexpr int kWholeParty = -1;

OriginalGameData& Data() { return *OriginalGameData::Instance(); }

void ReportUnsupported() { Log::Warning("未設定のデータです。"); }

void RefreshItemButton() {
  if (FieldScene* field = FieldScene::Current()) field->SetItemButton();
}

void SelectItem(int item) {
  // The selection is stored before the field's item button is set again.
  Data().SetUserSelectItem(item);
  RefreshItemButton();
}

/// Replaces a countable value by what `change` makes of it.
template <class Change>
void Recalculate(int item, int number, Change change) {
  OriginalGameData& data = Data();
  switch (item) {
    // Never below 0, since -1 would mean full health.
    case GDH::A_AB_HP: return data.SetPartyHp(std::max(change(data.GetPartyHP()), 0));
    // Only the spare copies count; those that are worn stay.
    case GDH::A_HAVE_ITEM:
      // Multiplying by 2 with 3 spare and 2 worn copies stores 3 * 2 + 2 = 8. A factor of -1 gives
      // -3, which is raised to 0, so the 2 worn copies remain.
      return data.SetItem(number, std::max(change(data.GetItem(number, false)), 0) + data.GetItemEquipCount(number));
    case GDH::A_GOLD: return data.SetUserGold(change(data.UserGold()));
    case GDH::A_HERO_POINT: return data.SetHeroPoint(change(data.HeroPoint()));
    default: return ReportUnsupported();
  }
}

// A plain value is passed on as it is, so -1 still means full health. A rate is a percentage of
// the maximum: 50 with a maximum of 300 sets 150. A negative rate is raised to 0, so it cannot
// turn into that -1. Other value types change nothing.
void SetHitPoints(int valueType, int value) {
  if (valueType == GDH::B_TYPE_VAL) Data().SetPartyHp(value);
  if (valueType == GDH::B_TYPE_RATE) {
    Data().SetPartyHp(std::max(ToInt(static_cast<float>(value) / 100 * static_cast<float>(Data().GetPartyMaxHP())), 0));
  }
}

void AddExperience(int chara, int amount) {
  if (chara != kWholeParty) return Data().AddExp(chara, amount);
  for (const int member : Data().dataParty) {
    // Empty slots of the party are skipped.
    if (member != kNoCharacter) Data().AddExp(member, amount);
  }
}

}  // namespace

void GEvent::GameDataSet(int /*side*/, int item, int number, int valueType, int value) {
  switch (item) {
    case GDH::A_AB_HP: return SetHitPoints(valueType, value);
    // Here the value is the item itself and `number` goes unused; A_HAVE_ITEM takes the item from
    // `number` and the count from `value`.
    case GDH::A_EQUIP_ITEM: return SelectItem(value);
    case GDH::A_HAVE_ITEM: return Data().SetItem(number, value);
    case GDH::A_GOLD: return Data().SetUserGold(value);
    case GDH::A_HERO_POINT: return Data().SetHeroPoint(value);
    default: return ReportUnsupported();
  }
}

bool GEvent::GameDataCheck(int side, int item, int number, int valueType, int value, int comparison) {
  constexpr std::array kTestable{GDH::A_AB_HP, GDH::A_EQUIP_ITEM, GDH::A_HAVE_ITEM, GDH::A_GOLD, GDH::A_HERO_POINT};
  if (std::ranges::find(kTestable, item) == kTestable.end()) {
    ReportUnsupported();
    // An unsupported item counts as a condition that is not met.
    return false;
  }
  // False only for hit points tested while a field exists.
  const bool isBattle = item != GDH::A_AB_HP || !FieldScene::Current();
  return Data().IsCheckGameData(0, side, item, number, valueType, value, comparison, isBattle, 0, false);
}

void GEvent::GameDataAdd(int /*side*/, int item, int number, int value) {
  // Experience can only be added; the other operations report it as unsupported.
  if (item == GDH::A_EXP) return AddExperience(number, value);
  if (item == GDH::A_HAVE_ITEM) return Data().AddItem(number, value);
  Recalculate(item, number, [value](int now) { return now + value; });
}

void GEvent::GameDataSub(int /*side*/, int item, int number, int value) {
  if (item != GDH::A_HAVE_ITEM) return Recalculate(item, number, [value](int now) { return now - value; });
  Data().AddItem(number, -value);
  RefreshItemButton();
}

void GEvent::GameDataMul(int /*side*/, int item, int number, float factor) {
  Recalculate(item, number, [factor](int now) { return ToInt(static_cast<float>(now) * factor); });
}

void GEvent::GameDataDiv(int /*side*/, int item, int number, float divisor) {
  // Dividing by zero leaves the value as it was.
  if (divisor == 0) return;
  Recalculate(item, number, [divisor](int now) { return ToInt(static_cast<float>(now) / divisor); });
}

void GEvent::GameDataDel(int side, int item, int number) {
  // Without this line, deleting would go on to set the party's health to 0.
  if (item == GDH::A_AB_HP) return ReportUnsupported();
  // Deleting means setting to 0, or to no item for the selected one.
  GameDataSet(side, item, number, GDH::B_TYPE_VAL, item == GDH::A_EQUIP_ITEM ? kNoItem : 0);
}

}  // namespace vellmoor
