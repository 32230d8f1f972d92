#pragma once

#include <array>
#include <string>
#include <vector>

namespace vellmoor {

/// One enemy group of an encounter table: who appears, how they act, and how the battle is staged.
struct EncountRow {
  static constexpr int ENEMY_ACTION_LENGTH = 5;
  using Pattern = std::array<int, ENEMY_ACTION_LENGTH>;

  int Pattrn = 0;
  int Rate = 0;  ///< Weight of the row in its zone's pick.
  int Element = 0;
  std::vector<int> EnemyID;
  Pattern EnemyAction{};    ///< GDH::EN_AC_* of each slot of the action pattern.
  Pattern EnemySkillID{};   ///< Position (1 first) in the skill list of the slot's user.
  Pattern EnemySkillUse{};  ///< Enemy id of the slot's user.
  int StealItemID_0 = -1;
  int StealItemCount_0 = 0;
  int StealItemRate_0 = 0;
  int StealItemID_1 = -1;
  int StealItemCount_1 = 0;
  int StealItemRate_1 = 0;
  int Scale = 100;  ///< Size of the enemy pictures, in percent.
  int DrawPattrn = 0;
  int BackGroundID = 0;
  int BgmID = 0;
  int SeID = 0;
  bool IsBoss = false;
  std::string FileName;  ///< Event file and script that set up the scripted battle events.
  std::string EvName;
};

}  // namespace vellmoor
