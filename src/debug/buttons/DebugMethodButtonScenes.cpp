/*
 * Acts on the running field or battle: changes the map, starts an encounter, an effect or an
 * event, and lays states and buffs on a side. A handler looks up its scene at the press and
 * returns when it is not there. Entries of a list carry only an index, so the encounter and the
 * event are looked up in the parent list. States and buffs come in as one running number, which is
 * split into ranges before the shared battle tables and the icons are changed together.
 */
#include "battle/BattleScene.h"
#include "debug/DebugSupport.h"
#include "debug/buttons/DebugMethodButton.h"
#include "debug/buttons/ScriptWindows.h"
#include "debug/lists/DebugScroll.h"
#include "engine/render/Camera.h"
#include "field/FieldScene.h"
#include "framework/effects/EffectManager.h"
#include "gamestate/constants/RH.h"

namespace vellmoor {

using namespace debug_support;

namespace {

/// The numbers of `StateOn`, which are also the kinds of the icons up to the debuffs.
constexpr int kFirstBuff = GDH::ST_MAX_LENGTH, kFirstDebuff = kFirstBuff + GDH::BF_MAX_LENGTH,
              kStateNumberCount = kFirstDebuff + GDH::BF_MAX_LENGTH;

void ShowIcon(BattleScene& battle, bool isShownAlready, int side, int kind, int turns) {
  isShownAlready ? battle.OverrideStateIcon(side, kind, turns) : battle.AddStateIcon(side, kind, turns);
}

void LayState(BattleScene& battle, int side, int state) {
  // Venom and curse count up, while their icons show the turns that are left.
  constexpr int kCountdownTurns = 2, kNoElement = -1;
  const int value = OriginalGameData::GetHitState(state, kNoElement);
  const bool countsUp = state == GDH::ST_VE || state == GDH::ST_CU;
  // The icon comes before the write below, because the old value tells whether one is shown
  // already.
  ShowIcon(battle, Data().btST[side][state] != 0, side, state, countsUp ? kCountdownTurns : value);
  Data().btST[side][state] = value;
  Data().btST_skip[side][state] = true;
}

/// A buff and a debuff cancel each other.
void LayBuff(BattleScene& battle, int side, int slot, int turns) {
  int& running = Data().btBF[side][slot];
  // Buffs and debuffs share a slot and differ in sign. With 3 running, turns of -3 give a product
  // of -9: the slot goes to 0, its icon is removed and nothing new is laid. An empty slot gives 0
  // and takes the new turns.
  if (running * turns < 0) {
    running = 0;
    return battle.RemoveStateIcon(side, kFirstBuff + slot);
  }
  ShowIcon(battle, running != 0, side, kFirstBuff + slot, turns);
  running = turns;
  Data().btBF_skip[side][slot] = true;
}

void LayStateOrBuff(BattleScene& battle, int side, int number) {
  // A negative number, or one from ST_EL_RS up to the first buff, fits no range and does nothing.
  if (number >= 0 && number < GDH::ST_EL_RS) return LayState(battle, side, number);
  if (number >= kFirstBuff && number < kFirstDebuff) return LayBuff(battle, side, number - kFirstBuff, GDH::BF_TURN);
  if (number >= kFirstDebuff && number < kStateNumberCount) LayBuff(battle, side, number - kFirstDebuff, GDH::DBF_TURN);
}

}  // namespace

void DebugMethodButton::ChangeMap() {
  FieldScene* field = FieldScene::Current();
  // A button that is on is refused, which covers a second press as well as the entry that
  // DebugScrollMap::Fill lights for the current map.
  if (!field || IsToggle || !IsGameAtRest()) return;
  OnToggle();
  Events().DeleteAllEventer(eSceneKind::Field);
  CloseScriptWindows();
  field->SetMapChange(SelfNumber);
}

void DebugMethodButton::RunEncount() {
  FieldScene* field = FieldScene::Current();
  const auto* list = ParentList<DebugScrollEncount>();
  // The checks below end with SetTableData, so the row is handed over only once the others have
  // passed.
  const EncountRow* row = list ? list->RowOf(SelfNumber) : nullptr;
  // A window would wait, all through the battle, for a script that rests with the field.
  if (!field || !row || !IsGameAtRest() || IsScriptWindowOpen() || !Data().SetTableData(*row)) return;
  field->SetEncount(true, false);
  Events().IsPlayerStopEvent = false;
}

void DebugMethodButton::OnEffect() {
  const bool isBattle = BattleScene::Current();
  if (!isBattle && !FieldScene::Current()) return;
  // Without a main camera the effect is placed at a default Vec2.
  const Vec2 centre = Camera::Main() ? Camera::Main()->VisibleRect().Center() : Vec2();
  EffectManager& effects = *EffectManager::Instance();
  const int handle =
      effects.CreateEffectDataList(SelfNumber, centre, false, 0, 0, EffectManager::SCENE_KIND_ALL, isBattle, true);
  effects.PlayWaitingAnimetionIndex(handle, EffectManager::SCENE_KIND_FIELD);
}

void DebugMethodButton::SetEvent() {
  const auto* list = ParentList<DebugScrollEvent>();
  if (!list || !OriginalGameData::HasRow(list->EventNameList, SelfNumber)) return;
  if (!FieldScene::Current() && !BattleScene::Current()) return;
  // If both scenes are there, the event goes to the field.
  Events().SetEventer(RH::DEBUG, list->EventNameList[SelfNumber],
                      FieldScene::Current() ? eSceneKind::Field : eSceneKind::Battle);
  Debug().BackPage();
}

void DebugMethodButton::StateOn() {
  BattleScene* battle = BattleScene::Current();
  if (!battle) return;
  // With both switches on, the number is laid on both sides; with neither, nothing happens.
  if (Debug().IsDebugStatePlayer) LayStateOrBuff(*battle, GDH::BT_ST_PLAYER, SelfNumber);
  if (Debug().IsDebugStateEnemy) LayStateOrBuff(*battle, GDH::BT_ST_ENEMY, SelfNumber);
}

void DebugMethodButton::HRP_Critical() {
  if (BattleScene* battle = BattleScene::Current()) battle->HRP_NextCritical();
}

void DebugMethodButton::HRP_SkillReset() {
  if (BattleScene* battle = BattleScene::Current()) battle->HRP_SkillCTReset();
}

void DebugMethodButton::HRP_SetBuf() {
  if (BattleScene* battle = BattleScene::Current()) battle->HRP_AddBuff();
}

}  // namespace vellmoor
