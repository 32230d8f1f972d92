// Building the two sides of a battle, the retry snapshot, the revival and hit points.
#include <algorithm>

#include "battle/rules/RuleMath.h"
#include "engine/core/Log.h"
#include "events/GEvent.h"
#include "gamestate/OriginalGameData.h"
#include "gamestate/battle/BattleObserver.h"

namespace vellmoor {
namespace {

/// These are averaged over a side's members; every other ability is their sum.
constexpr int kAveragedAbilities[] = {GDH::AB_GR, GDH::AB_CO, GDH::AB_CR, GDH::AB_AV};

// Integer division drops the remainder: three members with grades 10, 12 and 15 average 37 / 3 =
// 12.
void Average(std::array<int, GDH::AB_MAX_LENGTH>& abilities, int members) {
  for (int ability : kAveragedAbilities) abilities[ability] = members > 0 ? abilities[ability] / members : 0;
}

bool IsSkillAction(int action) {
  return action == GDH::EN_AC_SK || action == GDH::EN_AC_AT_SK || action == GDH::EN_AC_GU_SK;
}

}  // namespace

BattleObserver& OriginalGameData::Observer() const {
  // Stands in when no observer is attached, so callers can use the reference without a null test.
  static BattleObserver nobody;
  return battleObserver ? *battleObserver : nobody;
}

bool OriginalGameData::SetTableData(const EncountRow& row) {
  // Every id is checked before anything is written. A rejected row leaves the previous table
  // whole, and later code can index enemyData by these ids directly.
  const auto isKnown = [this](int id) { return HasRow(enemyData, id); };
  if (row.EnemyID.empty() || !std::ranges::all_of(row.EnemyID, isKnown)) {
    Log::Error("An encounter row has no enemies, or one that the enemy table lacks");
    return false;
  }
  TablePattrn = row.Pattrn;
  TableElement = row.Element;
  TableScale = row.Scale;
  TableDraw = row.DrawPattrn;
  TableBG = row.BackGroundID;
  TableBGM = row.BgmID;
  TableSE = row.SeID;
  IsTableBoss = row.IsBoss;
  TableFileName = row.FileName;
  TableEvName = row.EvName;
  // The second copy lets BattlePrevData put the first steal item back for a retry.
  TableStealID_0 = TableStealID_Save = row.StealItemID_0;
  TableStealCount_0 = row.StealItemCount_0;
  TableStealRate_0 = row.StealItemRate_0;
  TableStealID_1 = row.StealItemID_1;
  TableStealCount_1 = row.StealItemCount_1;
  TableStealRate_1 = row.StealItemRate_1;
  TableEnemyID = row.EnemyID;
  TableAction = row.EnemyAction;
  TableSkill = row.EnemySkillID;
  TableUser = row.EnemySkillUse;
  return true;
}

void OriginalGameData::SetBattlePartyLength() {
  BattlePartyLength = static_cast<int>(std::ranges::count_if(dataParty, [](int id) { return id >= 0; }));
}

void OriginalGameData::SetAllBattleDataInit() {
  // Resets just the BattleSides part of this object. It must precede the two set-ups below, which
  // add onto its abilities with +=.
  static_cast<BattleSides&>(*this) = BattleSides{};
  SetPlayerBattleDataInit();
  SetEnemyBattleDataInit();
  // The snapshot that BattlePrevData restores: the items and, when GEvent exists, its ef values as
  // they stood before the battle.
  std::ranges::copy(dataItem, battlePrevSaveItem.begin());
  if (const GEvent* events = GEvent::Instance()) std::ranges::copy(events->ef, battlePrevSaveEf.begin());
  nextCritical = false;
}

void OriginalGameData::SetPlayerBattleDataInit() {
  auto& party = btAB[GDH::BT_ST_PLAYER];
  party[GDH::AB_HP] = GetPartyHP();
  party[GDH::AB_HP_MAX] = GetPartyMaxHP();
  party[GDH::AB_AT] = GetPartyAT();
  party[GDH::AB_DF] = GetPartyDF();

  int members = 0;
  for (int member : dataParty) {
    if (member < 0) continue;
    ++members;
    party[GDH::AB_GR] += GetLevel(member);
    // Added once per member and later divided by the member count, so the base survives the
    // averaging unchanged.
    party[GDH::AB_CO] += GDH::CO_PLEYER_DEF;
    for (int item : {GetEquipATID(member), GetEquipDFID(member)}) {
      if (item < 0) continue;
      for (int ability : kAveragedAbilities) party[ability] += GetEquipAB(item, ability);
    }
  }
  Average(party, members);
  SetPlayerSkillData();
}

void OriginalGameData::SetEnemyBattleDataInit() {
  auto& group = btAB[GDH::BT_ST_ENEMY];
  for (int id : TableEnemyID) {
    const auto& enemy = enemyData[id];
    // Added in 64 bits, so a group with huge hit points is capped instead of overflowing.
    group[GDH::AB_HP] = Saturate(std::int64_t{group[GDH::AB_HP]} + enemy[DLDH::EN_HP]);
    group[GDH::AB_AT] += enemy[DLDH::EN_AT];
    group[GDH::AB_DF] += enemy[DLDH::EN_DF];
    group[GDH::AB_CR] += enemy[DLDH::EN_CR];
    group[GDH::AB_CO] += enemy[DLDH::EN_CO];
    group[GDH::AB_AV] += enemy[DLDH::EN_AV];
    group[GDH::AB_GR] += enemy[DLDH::EN_GR];
    for (int state = 0; state < GDH::AB_RS_MAX_LENGTH; ++state)
      group[GDH::AB_RS_PO + state] += enemy[DLDH::EN_RS_PO + state];
  }
  group[GDH::AB_EL] = ElementBit(TableElement);
  // Taken after the loop, so the group starts at full health with the sum as its maximum.
  group[GDH::AB_HP_MAX] = group[GDH::AB_HP];
  Average(group, GetEnemyTableLength());
  SetEnemySkillData();
}

void OriginalGameData::SetPlayerSkillData() {
  for (int slot = 0; slot < PARTY_SLOTS; ++slot) SetPlayerSkillData(slot);
}

void OriginalGameData::SetPlayerSkillData(int partySlot) {
  if (!HasRow(btSK_PL, partySlot)) return;
  const int member = dataParty[partySlot];
  for (int i = 0; i < MEMBER_SKILL_SLOTS; ++i) {
    // HasRow is tested first, so an empty party slot never indexes charSkill. Its skills, like
    // those not yet learnt, are written as -1, which also clears whatever the slot held.
    const bool isLearnt = HasRow(charSkill, member) && GetLevel(member) >= charSkill[member][i][DLDH::CH_SK_LV];
    const int skill = isLearnt ? charSkill[member][i][DLDH::CH_SK_ID] : -1;
    btSK_PL[partySlot][i][GDH::BT_SK_ID] = HasRow(skillData, skill) ? skill : -1;
  }
}

void OriginalGameData::SetEnemySkillData() {
  for (int slot = 0; slot < GDH::BT_SK_EN_COUNT; ++slot) {
    // TableSkill counts from 1: 3 means EN_SK_0 + 2, while 0 lands just before EN_SK_0 and is
    // refused below as no skill.
    const int column = DLDH::EN_SK_0 + TableSkill[slot] - 1;
    const bool hasSkill = IsSkillAction(TableAction[slot]) && HasRow(enemyData, TableUser[slot]) &&
                          column >= DLDH::EN_SK_0 && column <= DLDH::EN_SK_4;
    // The skill is read from the row of the enemy named in TableUser for this slot, and stays -1
    // when the slot's action uses none.
    const int skill = hasSkill ? enemyData[TableUser[slot]][column] : -1;
    btSK_EN[slot][GDH::BT_SK_ID] = HasRow(skillData, skill) ? skill : -1;
  }
}

// Returns to the state saved by SetAllBattleDataInit. The saved copies are only read, so this can
// be repeated for further retries.
void OriginalGameData::BattlePrevData() {
  std::ranges::copy(battlePrevSaveItem, dataItem.begin());
  TableStealID_0 = TableStealID_Save;
  if (GEvent* events = GEvent::Instance()) std::ranges::copy(battlePrevSaveEf, events->ef.begin());
}

// Refills the player's side and strips what harms it: the states from ST_PO to ST_CU, debuffs and
// negative btSK_RS changes. Buffs with positive turns and positive changes are kept.
void OriginalGameData::RevivalDataReset() {
  constexpr int party = GDH::BT_ST_PLAYER;
  btAB[party][GDH::AB_HP] = btAB[party][GDH::AB_HP_MAX];
  for (int state = GDH::ST_PO; state <= GDH::ST_CU; ++state) {
    if (HasState(party, state)) RemoveState(party, state);
  }
  for (int buff = 0; buff < GDH::BF_MAX_LENGTH; ++buff) {
    if (btBF[party][buff] < 0) RemoveBuff(party, buff);
  }
  for (int& change : btSK_RS[party]) change = std::max(change, 0);
}

void OriginalGameData::UpdateHitPoint(int side, int value, bool isDamage) {
  int& hitPoints = btAB[side][GDH::AB_HP];
  // The result stays between 0 and the maximum: 50 damage to 30 hit points leaves 0, and healing
  // 50 at 90 of 100 stops at 100. The 64-bit step keeps large values from wrapping before the
  // limit applies.
  if (isDamage) {
    hitPoints = std::max(Saturate(std::int64_t{hitPoints} - value), 0);
  } else {
    hitPoints = std::min(Saturate(std::int64_t{hitPoints} + value), btAB[side][GDH::AB_HP_MAX]);
  }
}

float OriginalGameData::GetHPRate(int side, int value) const {
  const int maximum = btAB[side][GDH::AB_HP_MAX];
  // A side without a maximum reads as empty, which avoids a division by zero.
  return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

int OriginalGameData::GetEnemyTableID() const {
  return TableEnemyID.empty() ? -1 : TableEnemyID[Random::Range(0, GetEnemyTableLength())];
}

}  // namespace vellmoor
