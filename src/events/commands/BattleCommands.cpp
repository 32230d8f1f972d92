/*
 * Passes events, skills and lines from a script to the current battle, and shows gold, experience
 * and items from a script in the results window. Operands that are read here are read before the
 * battle or window is looked up, so the script moves on equally without one. OpenResults and
 * WaitForResults belong together: the first fills the window and holds the player, the second
 * repeats until the window is done and then releases him.
 */
#include "events/commands/BattleCommands.h"

#include "battle/BattleScene.h"
#include "battle/display/ResultUIController.h"
#include "battle/turns/BattleEventerManager.h"
#include "events/GEvent.h"
#include "events/script/GEventHeader.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor::battle_commands {
namespace {

constexpr int kEndOfLines = -1;
// A line without a speaker, as a script writes it and as the battle takes it.
constexpr int kScriptNoSpeaker = 2;
constexpr int kNoSpeaker = -1;

// After a leading flag come records of type, id and text, until a type of -1. Because -1 ends the
// list, a script writes 2 for a line without a speaker, and it is turned into -1 only for the
// battle.
void SetLines(GEvent& script, void (BattleScene::*add)(int, int, std::string)) {
  if (!script.GetReadEventBool()) return;
  for (int type = script.ReadShort(); type != kEndOfLines; type = script.ReadShort()) {
    const int id = script.ReadShort();
    const std::string text = script.ReadEventString();
    if (BattleScene* battle = BattleScene::Current())
      (battle->*add)(type == kScriptNoSpeaker ? kNoSpeaker : type, id, text);
  }
}

}  // namespace

// The battle gives its list a single step, so a run of these commands is read at once.
void LoadEvents(GEvent& script) {
  do {
    RequireLoader(BattleEventerManager::Instance()).ListCreate(script);
  } while (script.ReadShort() == GEventHeader::EV_SET_BT_EV);
  // The number that ended the run belongs to the next command, so its two bytes are given back.
  script.ReverseNowEvent(sizeof(std::int16_t));
}

void SetEventSkill(GEvent& script) {
  if (!script.GetReadEventBool()) return;
  const auto [side, chara, skill] = script.ReadShorts<3>();
  if (BattleScene* battle = BattleScene::Current()) battle->BattleEventDataSetSkill(side, chara, skill);
}

void LoadPartyBanter(GEvent& script) { RequireLoader(BattleScene::Current()).SetTalkData(GDH::BT_ST_PLAYER, script); }

void LoadEnemyBanter(GEvent& script) { RequireLoader(BattleScene::Current()).SetTalkData(GDH::BT_ST_ENEMY, script); }

void SetAttackerLines(GEvent& script) { SetLines(script, &BattleScene::BattleEventDataSetATTalk); }

void SetDefenderLines(GEvent& script) { SetLines(script, &BattleScene::BattleEventDataSetDFTalk); }

void OpenResults(GEvent& script) {
  const int gold = script.ReadEvent(4);
  const int exp = script.ReadEvent(4);
  std::vector<std::pair<int, int>> items;
  for (int left = script.ReadShort(); left > 0; --left) {
    const auto [item, count] = script.ReadShorts<2>();
    items.emplace_back(item, count);
  }
  ResultUIController* window = ResultUIController::Find();
  // Leaves before the player is held, since WaitForResults would find no window either and never
  // release him.
  if (!window) return script.ReportScriptFault("this scene has no results window");
  const auto [names, counts] = OriginalGameData::Instance()->GetResultItemEvent(items);
  window->InitSetting(false, gold, exp, names, counts, false);
  script.IsPlayerStopEvent = true;
}

void WaitForResults(GEvent& script) {
  ResultUIController* window = ResultUIController::Find();
  if (!window) return;
  // ProcTapWait is not called until ProcExpUI returns true. The command repeats until both do.
  if (!window->ProcExpUI() || !window->ProcTapWait()) return script.RepeatCommand();
  window->EndSetting();
  UIManager::Instance()->SetUIActive(eUIKind::Canvas_Battle_Result, false);
  script.IsPlayerStopEvent = false;
}

}  // namespace vellmoor::battle_commands
