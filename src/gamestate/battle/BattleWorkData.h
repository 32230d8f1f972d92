#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gamestate/battle/BattleConstants.h"
#include "gamestate/battle/EncountRow.h"

namespace vellmoor {

class BattleObserver;

/// Everything that changes in the course of one battle. Each side, party or enemy group, is one combatant.
struct BattleSides {
  template <class T, int N>
  using PerSide = std::array<std::array<T, N>, BattleConstants::BT_SIDE_COUNT>;
  using SkillSlot = std::array<int, BattleConstants::BT_SK_MAX_LENGTH>;
  static constexpr int PARTY_SLOTS = 4;
  static constexpr int MEMBER_SKILL_SLOTS = 10;

  PerSide<int, BattleConstants::AB_MAX_LENGTH> btAB{};        ///< Abilities.
  PerSide<int, BattleConstants::AB_RS_MAX_LENGTH> btSK_RS{};  ///< Resistance changes made by skills.
  /// States: turns left; a rising count for venom and curse; an element mask for the last two.
  PerSide<int, BattleConstants::ST_MAX_LENGTH> btST{};
  PerSide<int, BattleConstants::BF_MAX_LENGTH> btBF{};        ///< Turns of a buff; negative for a debuff.
  PerSide<int, 1> btGU{};                                     ///< Guard turns left.
  PerSide<bool, BattleConstants::ST_MAX_LENGTH> btST_skip{};  ///< Just landed: spared the next tick.
  PerSide<bool, BattleConstants::BF_MAX_LENGTH> btBF_skip{};

  // Changes of the current action, pending until its effect is shown.
  PerSide<int, BattleConstants::AB_RS_MAX_LENGTH> checkSK_RS{};
  PerSide<int, BattleConstants::ST_MAX_LENGTH> checkST{};
  PerSide<int, BattleConstants::BF_MAX_LENGTH> checkBF{};
  /// An element state was cured and then laid again in one action: the old mask goes first.
  PerSide<bool, BattleConstants::ST_MAX_LENGTH> checkST_cleared{};

  /// Elements that a side's nullify state has absorbed since its last tick.
  std::array<int, BattleConstants::BT_SIDE_COUNT> elementInvalidBit{};

  std::array<std::array<SkillSlot, MEMBER_SKILL_SLOTS>, PARTY_SLOTS> btSK_PL{};
  std::array<std::array<bool, MEMBER_SKILL_SLOTS>, PARTY_SLOTS> btSK_PL_prev{};  ///< Usable at the last check.
  std::array<SkillSlot, BattleConstants::BT_SK_EN_COUNT> btSK_EN{};

  /// Battle counters. The enemy has no items, so its two item counters stay 0.
  PerSide<int, BattleConstants::BT_COUNT_MAX_LENGTH> btCount{};
};

/// The battle's share of OriginalGameData. None of it is saved.
struct BattleWorkData : BattleSides {
  // The encounter row being fought.
  int TablePattrn = -1;
  int TableElement = -1;
  std::vector<int> TableEnemyID;
  EncountRow::Pattern TableAction{};
  EncountRow::Pattern TableSkill{};
  EncountRow::Pattern TableUser{};
  int TableScale = -1;
  int TableDraw = -1;
  int TableBG = -1;
  int TableBGM = -1;
  int TableSE = -1;
  bool IsTableBoss = false;
  std::string TableFileName;
  std::string TableEvName;
  int TableStealID_0 = -1;  ///< -1 once stolen; TableStealID_Save keeps it for a retry.
  int TableStealCount_0 = -1;
  int TableStealRate_0 = -1;
  int TableStealID_1 = -1;
  int TableStealCount_1 = -1;
  int TableStealRate_1 = -1;
  int TableStealID_Save = -1;

  // What a retry goes back to.
  std::array<std::int16_t, 255> battlePrevSaveItem{};
  std::array<int, 20> battlePrevSaveEf{};

  int BattlePartyLength = -1;
  int SkillUserCharID = -1;
  bool IsAttackElement = false;  ///< The skill being resolved struck an element for more than 100 %.
  bool nextCritical = false;     ///< The party's next critical roll succeeds.

  /// The battle scene while there is one; not owned.
  BattleObserver* battleObserver = nullptr;
};

/// One hit of a normal attack.
struct AttackHit {
  int damage = -1;       ///< -1 when evaded.
  bool isCombo = false;  ///< Another hit follows.
};

/// What a skill does to the hit points of its user's side and of the other side; -1 stands for nothing.
struct SkillOutcome {
  bool isHit = true;  ///< False when the whole skill was evaded.
  int selfDamage = -1;
  int selfRecovery = -1;
  int enemyDamage = -1;
  int enemyRecovery = -1;
};

/// What a damaging state does after its bearer's action.
struct BadStateDamage {
  int damage = -1;
  bool isCollapse = false;
};

/// Whether a party member has a usable skill.
struct SkillReadiness {
  bool isReady = false;
  bool isNew = false;  ///< A skill became usable since the last check.
};

/// How far a counting skill condition has come; -1 and -1 for other conditions.
struct SkillFlagCount {
  int now = -1;
  int target = -1;
};

/// An item id and a number of copies.
using ItemCount = std::pair<int, int>;

/// The items of a reward as two texts, aligned line by line.
struct ResultItemLines {
  std::string names;
  std::string counts;
};

}  // namespace vellmoor
