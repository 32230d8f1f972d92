// The lines that one party member or enemy says in battle.
#pragma once

#include <array>
#include <string>

#include "battle/BTSH.h"

namespace vellmoor {

class GEvent;

struct BanterRecord {
  /// Reads the body of a banter command of that side.
  static BanterRecord Read(int side, GEvent& engine);

  int TalkID = -1;  ///< The owner, a character or an enemy; -1 while the record is free.
  std::array<std::string, BTSH::TALK_AT_P_LENGTH> TalkAT;  ///< As attacker, by BTSH::TALK_AT_*.
  std::array<std::string, BTSH::TALK_DF_E_LENGTH> TalkDF;  ///< As defender, by BTSH::TALK_DF_*.
  int ExNum = -1;  ///< Row of the skill talk table said after a skill that does no damage.
};

}  // namespace vellmoor
