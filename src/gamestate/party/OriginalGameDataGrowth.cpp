/*
 * Turns experience into levels, and levels into hit points, attack and defence. CalcStat takes the
 * growth value for the character's current level and adds what the two equipped items give. These
 * calculations are not const, because asking for a level or an equipped item can fill in the
 * character's record on first use.
 */
#include "gamestate/OriginalGameData.h"

#include <algorithm>

namespace vellmoor {

namespace {

using GrowEntry = MasterTables::GrowEntry;

constexpr int kNoGrowth = -1;

/// 0 for hit points, 1 for attack, 2 for defence: the order of the columns in both growth types.
int StatOrder(int stat) { return stat == GDH::AB_AT ? 1 : stat == GDH::AB_DF ? 2 : 0; }

/// Type C: a base value and a gain for each level after the first.
int LinearGrowth(const GrowEntry& entry, int level, int stat) {
  if (entry.empty()) return 0;
  constexpr std::array slopes = {DLDH::GR_C_HP_A, DLDH::GR_C_AT_A, DLDH::GR_C_DF_A};
  constexpr std::array bases = {DLDH::GR_C_HP_B, DLDH::GR_C_AT_B, DLDH::GR_C_DF_B};
  return entry.front()[bases[StatOrder(stat)]] + entry.front()[slopes[StatOrder(stat)]] * (level - 1);
}

/// Type A: each band of levels has its own gain. A level in no band counts in the last one.
int BandedGrowth(const GrowEntry& bands, int level, int stat) {
  int value = 0;
  for (const std::vector<int>& band : bands) {
    const int gain = band[DLDH::GR_A_HP + StatOrder(stat)];
    const int first = band[DLDH::GR_A_LV_MIN];
    const int last = band[DLDH::GR_A_LV_MAX];
    // The last band is recognised by its address, which works because the loop variable is a
    // reference and not a copy.
    if ((first <= level && level <= last) || &band == &bands.back()) return value + gain * (level + 1 - first);
    value += gain * (last + 1 - first);
  }
  return value;
}

}  // namespace

int OriginalGameData::GetLevel(int chara) {
  if (!IsChara(chara)) return 0;
  int& level = dataChara[chara][SDH::SD_CHAR_LEVEL];
  // -1 means the level was never set. The reference writes the starting level into the record, so
  // it is looked up once.
  if (level == -1) level = charData[chara][DLDH::CH_INIT_LV];
  return level;
}

// Row 0 holds the need of level 1. Past the table the result is -1, which ends the loop in AddExp.
int OriginalGameData::GetEXP(int level) const { return HasRow(expData, level - 1) ? expData[level - 1] : -1; }

void OriginalGameData::AddExp(int chara, int amount) {
  if (!IsChara(chara)) return;
  int level = GetLevel(chara);
  // Summed in 64 bits, since stored experience plus a large amount could overflow an int.
  std::int64_t total = std::int64_t{dataChara[chara][SDH::SD_CHAR_EXP]} + amount;
  // Each round pays for one level. With needs of 10 and 20 at levels 1 and 2, 35 points lead to
  // level 3 with 5 left over.
  for (int need = GetEXP(level); need > 0 && total >= need; need = GetEXP(level)) {
    // At the top level the remainder brings the total below the need in one step, so the loop ends
    // there instead of subtracting again and again.
    total = level < SDH::SD_CHAR_LEVEL_MAX ? total - need : total % need;
    level = std::min(level + 1, SDH::SD_CHAR_LEVEL_MAX);
  }
  dataChara[chara][SDH::SD_CHAR_LEVEL] = level;
  dataChara[chara][SDH::SD_CHAR_EXP] = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

int OriginalGameData::CalcGrowValue(int chara, int growRow, int stat) {
  if (!HasRow(growData, growRow)) return kNoGrowth;
  switch (growType) {
    case GDH::GROW_TYPE_A: return BandedGrowth(growData[growRow], GetLevel(chara), stat);
    case GDH::GROW_TYPE_C: return LinearGrowth(growData[growRow], GetLevel(chara), stat);
    default: return kNoGrowth;
  }
}

int OriginalGameData::CalcStat(int chara, int stat) {
  if (!IsChara(chara)) return 0;
  int value = CalcGrowValue(chara, charData[chara][DLDH::CH_ST], stat);
  for (int item : {GetEquipATID(chara), GetEquipDFID(chara)}) {
    value += stat == GDH::AB_HP ? GetEquipHP(item) : GetEquipAB(item, stat);
  }
  return value;
}

int OriginalGameData::CalcHP(int chara) { return CalcStat(chara, GDH::AB_HP); }
int OriginalGameData::CalcAT(int chara) { return CalcStat(chara, GDH::AB_AT); }
int OriginalGameData::CalcDF(int chara) { return CalcStat(chara, GDH::AB_DF); }

}  // namespace vellmoor
