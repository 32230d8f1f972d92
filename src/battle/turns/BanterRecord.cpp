#include "battle/turns/BanterRecord.h"

#include "events/GEvent.h"
#include "gamestate/constants/GDH.h"

namespace vellmoor {

BanterRecord BanterRecord::Read(int side, GEvent& engine) {
  const bool isParty = side == GDH::BT_ST_PLAYER;
  BanterRecord record;
  for (int column = 0; column < (isParty ? BTSH::TALK_AT_P_LENGTH : BTSH::TALK_AT_E_LENGTH); ++column)
    record.TalkAT[column] = engine.ReadEventString();
  // In the stream the guard line stands before the healed one.
  for (int column :
       {BTSH::TALK_DF_AT, BTSH::TALK_DF_GU, BTSH::TALK_DF_CR, BTSH::TALK_DF_EL, BTSH::TALK_DF_DF, BTSH::TALK_DF_RE}) {
    record.TalkDF[column] = engine.ReadEventString();
  }
  if (!isParty) record.TalkDF[BTSH::TALK_DF_ES] = engine.ReadEventString();
  record.ExNum = engine.ReadShort();
  engine.ReadShort();  // A spare word.
  return record;
}

}  // namespace vellmoor
