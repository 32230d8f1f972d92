/*
 * Builds a chest from its event record, picks the lock that guards it and pays out its contents.
 * CreateTreasure consumes the record strictly in order, so its reads cannot be swapped.
 * TreasureOpen passes the lock to TryOpen, and the Open override leads to GetTreasureItem, which
 * grants items and bonus, shows them in one message and records the chest as opened.
 */
#include "field/objects/TreasureController.h"

#include <fmt/ranges.h>

#include "engine/core/Random.h"
#include "field/FieldSupport.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/util/Util.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {

using namespace field_support;

namespace {

constexpr int kCertain = 100;

/// One value for each of `count` items: missing ones are 0, and extra ones are dropped.
std::vector<int> ReadPerItem(GEvent& evt, std::size_t count, int valueForAll) {
  std::vector<int> values(count);
  std::size_t next = 0;
  // ITEM_ALL_SET fills all slots without moving `next`, so later words still overwrite. For three
  // items and a valueForAll of 100, the words 30, -99, 50 give 100, 50, 100.
  for (int word : ReadWordsUntil(evt, kListEnd)) {
    if (word == TreasureController::ITEM_ALL_SET) {
      values.assign(count, valueForAll);
    } else if (next < count) {
      values[next++] = word;
    }
  }
  return values;
}

std::string GainLine(const std::string& name, int amount) {
  const std::string& text = LocaleTextNames::GetLocaleText(LocaleTextNames::FIELD_TREASURE_GET_ITEM_ID);
  return Util::StringReplace(Util::StringReplace(text, "【GOLD or EXP or ★】", name), "【数値】",
                             std::to_string(amount));
}

}  // namespace

void TreasureController::OnCreate() {
  Place();
  NpcKind = eNpcKind::Treasure;
}

void TreasureController::CreateTreasure(int id, GEvent& evt) {
  TreasureID = id;
  ReadLeadingWords(evt);
  ItemID = ReadWordsUntil(evt, kListEnd);
  // ItemID has to be read first, because its size sets the length of both lists and
  // GetTreasureItem walks all three with one index.
  ItemLength = ReadPerItem(evt, ItemID.size(), 1);
  ItemRate = ReadPerItem(evt, ItemID.size(), kCertain);
  TreasureType = static_cast<eTreaureType>(evt.ReadShort());
  TreasureValue = evt.ReadShort();
  GetFlag = static_cast<eTreasureGetFlag>(evt.ReadShort());
  GetFlagValue = evt.ReadShort();
  evt.ReadShort();  // The end mark of the words.
  ReadAnimationNames(evt);

  IsOpen = Data().GetTreasure(id);
  ShowAnimation();
  CheckShow(ShowFlag, ShowRate);
}

void TreasureController::TreasureOpen() {
  // By eTreasureGetFlag.
  constexpr std::array locks{eLock::None,   eLock::Flag,  eLock::Gold,     eLock::Level,
                             eLock::Weapon, eLock::Guard, eLock::HeroPoint};
  // The flag's number is the index into `locks`, so the table must keep the order of
  // eTreasureGetFlag: Gold is 2 and picks eLock::Gold.
  const int kind = static_cast<int>(GetFlag);
  TryOpen(MasterTables::HasRow(locks, kind) ? locks[kind] : eLock::Unknown, GetFlagValue,
          ConsumeCheckUI::CONSUME_AC_KIND_TREASURE, LocaleTextNames::FIELD_TREASURE_NON_OPEN_ID);
}

void TreasureController::GetTreasureItem() {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < ItemRate.size(); ++i) {
    // Each item rolls on its own, so several or none may drop. At a rate of 30, a roll of 29 gives
    // the item and a roll of 30 does not.
    if (Random::Range(0, kCertain) >= ItemRate[i]) continue;
    Data().AddItem(ItemID[i], ItemLength[i]);
    lines.push_back(GainLine(ItemName(ItemID[i]), ItemLength[i]));
  }
  if (const std::string bonus = GrantBonus(); !bonus.empty()) lines.push_back(GainLine(bonus, TreasureValue));
  if (lines.empty()) lines.push_back(LocaleTextNames::GetLocaleText(LocaleTextNames::FIELD_TREASURE_GET_EMPTY_ID));
  ShowNotice(fmt::format("{}", fmt::join(lines, "\n")));

  IsOpen = true;
  // Set after the items are granted and before the autosave, so that the save holds both the
  // contents and the opened chest.
  Data().SetTreasureOn(TreasureID);
  ShowAnimation();
  AnnounceOpening();
  Data().ProcAutoSave(GDH::AT_SAVE_TREASURE);
}

std::string TreasureController::GrantBonus() const {
  switch (TreasureType) {
    case eTreaureType::Gold: Data().SetUserGold(Data().UserGold() + TreasureValue); return "GOLD";
    case eTreaureType::Exp: GivePartyExp(TreasureValue); return "EXP";
    case eTreaureType::HeroPoint: Data().SetHeroPoint(Data().HeroPoint() + TreasureValue); return "★";
    default: return {};
  }
}

}  // namespace vellmoor
