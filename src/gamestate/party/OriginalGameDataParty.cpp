/*
 * Manages who is in the party and the hit points its members share. The party's values are sums of
 * the members' own, computed anew at each call, so they follow changes of level and equipment.
 */
#include "gamestate/OriginalGameData.h"

#include <algorithm>

namespace vellmoor {

namespace {

constexpr int kEmptySlot = -1;
constexpr int kFullHp = -1;

}  // namespace

int OriginalGameData::SumOverParty(int (OriginalGameData::*value)(int)) {
  int sum = 0;
  for (int chara : dataParty) {
    if (chara != kEmptySlot) sum += (this->*value)(chara);
  }
  return sum;
}

int OriginalGameData::GetPartyMaxHP() { return SumOverParty(&OriginalGameData::CalcHP); }
int OriginalGameData::GetPartyAT() { return SumOverParty(&OriginalGameData::CalcAT); }
int OriginalGameData::GetPartyDF() { return SumOverParty(&OriginalGameData::CalcDF); }

int OriginalGameData::GetPartyHP() {
  const int max = GetPartyMaxHP();
  int& hp = dataUser[SDH::SD_USER_HP];
  // Full is turned into a number here, and hit points above a maximum that has since dropped are
  // cut. The reference stores the result.
  if (hp == kFullHp || hp > max) hp = max;
  return hp;
}

void OriginalGameData::SetPartyHp(int value) { dataUser[SDH::SD_USER_HP] = std::min(value, GetPartyMaxHP()); }

void OriginalGameData::AddParty(int chara) {
  if (!IsChara(chara) || std::ranges::count(dataParty, chara) > 0) return;
  const auto freeSlot = std::ranges::find_if(dataParty, [](int member) { return member < 0; });
  if (freeSlot == dataParty.end()) return;
  *freeSlot = static_cast<std::int16_t>(chara);
  NotifyMemberJoined(chara);
}

void OriginalGameData::DelParty(int chara) {
  const auto slot = std::ranges::find(dataParty, chara);
  // A negative id would otherwise match an empty place.
  if (chara < 0 || slot == dataParty.end()) return;
  // Closes the gap so that members stay in order: removing 5 from 3, 5, 7, 8 gives 3, 7, 8, and
  // the last place is then emptied.
  std::shift_left(slot, dataParty.end(), 1);
  dataParty.back() = kEmptySlot;
  NotifyMemberLeft(chara);
}

}  // namespace vellmoor
