// The battle's frame: what holds it up, the turn dispatch, and the waits between turns.
#include "battle/BattleScene.h"

#include <fmt/format.h>

#include "debug/DebugController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/audio/AUDIO.h"
#include "framework/audio/AudioManager.h"
#include "framework/input/HardKeyManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/eSceneKind.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"
#include "platform/CaptureManager.h"

namespace vellmoor {
namespace {

// In game seconds, counted from the moment the scene change is over.
constexpr float kMusicDelay = 2;
constexpr int kDebugViewFrames = 30;

/// The panels shrink to fit a narrow screen. The effects play in the world, so the camera must draw back as far.
void MatchCameraTo(const Node& panel) { Camera::Main()->orthographicSize = panel.Size().y / 2 / kPixelsPerUnit; }

// Each line gives the stored ability and then, in brackets, the value that the battle formulas
// make of it. HP and GR have no computed value.
std::string DescribeSide(const OriginalGameData& data, int side) {
  const auto& ability = data.btAB[side];
  return fmt::format("HP：{} / {}\nAT：{} ({})\nDF：{} ({})\nCR：{} ({})\nCO：{} ({})\nAV：{} ({})\nGR：{}",
                     ability[GDH::AB_HP], ability[GDH::AB_HP_MAX], ability[GDH::AB_AT],
                     data.GetCalcAttack(GDH::AB_AT, side, 0, false), ability[GDH::AB_DF], data.GetCalcDefense(side),
                     ability[GDH::AB_CR], data.GetCriticalChance(side, 0), ability[GDH::AB_CO],
                     data.GetCalcCombo(side, 0), ability[GDH::AB_AV], data.GetCalcAvoid(side), ability[GDH::AB_GR]);
}

}  // namespace

// These four accessors dereference the instance unchecked. Code that may run while the game is
// being taken down, such as OnDestroy, uses Find and tests the result.
OriginalGameData& BattleScene::dt() { return *OriginalGameData::Instance(); }
UIManager& BattleScene::ui() { return *UIManager::Instance(); }
DebugController& BattleScene::debug() { return *DebugController::Instance(); }
HardKeyManager& BattleScene::hardKey() { return *HardKeyManager::Instance(); }

// Gives null when there is no SceneManager, so callers have to check.
BattleScene* BattleScene::Current() {
  const SceneManager* scenes = SceneManager::Find();
  return scenes ? scenes->GetScene<BattleScene>(eSceneKind::Battle) : nullptr;
}

// The quoted names are the keys under which the values are described, so renaming a member must
// not change its string by accident.
void BattleScene::Describe(Fields& fields) {
  BaseScene::Describe(fields);
  fields("enemyFadeInSpeed", enemyFadeInSpeed);
  fields("nextActionWait", nextActionWait);
  fields("damageTime", damageTime);
  fields("winEnemyFadeOutTime", winEnemyFadeOutTime);
  fields("loseUIFadeInTime", loseUIFadeInTime);
  fields("windowInSpeed", windowInSpeed);
  fields("talkIconSize", talkIconSize);
  fields("DefenseTalkWindowShakeTime", DefenseTalkWindowShakeTime);
  fields("LoseEffectWaitTime", LoseEffectWaitTime);
  fields("FlashTime", FlashTime);
  fields("FlashCurve", FlashCurve);
  fields("HPGaugeMinWidth", HPGaugeMinWidth);
  fields("BattleHeroCount", BattleHeroCount);
  fields("RivivalHeroCount", RivivalHeroCount);
  fields("ResultHeroCount", ResultHeroCount);
  fields("GaugeNumTemplate", GaugeNumTemplate);
  fields("StateIconTemplate", StateIconTemplate);
  fields("StateIconNumSprite", StateIconNumSprite);
  fields("NormalNumSprite", NormalNumSprite);
  fields("HealNumSprite", HealNumSprite);
  fields("CriticalNumSprite", CriticalNumSprite);
  fields("ElementNumSprite", ElementNumSprite);
  fields("MissNumSprite", MissNumSprite);
}

// InitEx gives the exData arrays their sizes, so it has to come before the first write to a slot.
void BattleScene::OnCreate() {
  Init();
  InitEx(EX_INT_LEN, EX_FLOAT_LEN, EX_STR_LEN, EX_IS_LEN);
  exData[I_TURN_STATE] = BTSH::TURN_ENEMY_APPEAR;
  // The loop depends on the four I_SKILL_READY_EFF slots having consecutive indexes.
  for (int slot = I_SKILL_READY_EFF_0; slot <= I_SKILL_READY_EFF_3; ++slot) exData[slot] = -1;
  BattleEventDataInit();
}

void BattleScene::OnFirstFrame() {
  OnSceneStart();
  MatchCameraTo(*ui().GetUINode(eUIKind::Canvas_Battle_EnemyParent));
  // A plain pointer to this scene, which OnDestroy takes back.
  dt().battleObserver = this;
  dt().SetAllBattleDataInit();
  SetPlayerImage();
  SetEnemyImage();
  SetTalkData();
  SetBattleEventData();
  exData[I_EN_AC_COUNT] = 0;
  SetUIInit();
  FlashImageInit();
  hardKey().SetGroup(eHardKeyButtonKind::Battle_Command, 0);
}

// Looks the data up with Find, because it may already be gone when the scene is destroyed. The
// observer is cleared only if it is still this scene, so another battle that has registered since
// keeps its place.
void BattleScene::OnDestroy() {
  OriginalGameData* data = static_cast<OriginalGameData*>(OriginalGameData::Find());
  if (data && data->battleObserver == this) data->battleObserver = nullptr;
  BaseScene::OnDestroy();
}

void BattleScene::OnSceneChangeAfterChild() { StartTask(BgmPlayLoadWait(kMusicDelay)); }

// Waits out the delay and then checks once a frame until the track is loaded. The name is looked
// up after the delay, so a TableBGM that changes meanwhile is the one that plays.
Task BattleScene::BgmPlayLoadWait(float wait) {
  co_await GameSeconds(wait);
  const std::string name = eBgmNameExtension::GetName(static_cast<eBgmName>(dt().TableBGM));
  while (!AudioManager::Instance()->BgmDic.ContainsKey(name)) co_await NextFrame();
  AudioManager::Instance()->PlayBgm(name);
}

// A series of gates: each early return keeps everything below it from running in that frame. Play
// time comes first and so counts even while the battle is held, whereas the flash stops for a
// scene change but runs on behind an open event window.
void BattleScene::OnFrame() {
  dt().UpdatePlayTime();
  if (IsSceneChange() || IsCheckSceneChange()) return;
  OnSceneChangeAfter();
  FlashImageProc();
  if (IsHeld()) return;
  PollAutoButton();
  if (hardKey().IsGroupSetWaiting()) return;
  // A handler returns false to have the next turn run at once and true when the frame is done. One
  // that returned false without moving the battle on would keep this loop spinning.
  while (!RunTurn()) {
  }
  if (debug().IsDebugViewState) DebugStateView();
}

/// Steps whatever may stand in the battle's way: the debug pages, a screenshot, the event windows and the scripts.
bool BattleScene::IsHeld() {
  if (debug().IsDebugProc) return true;
  // The capture is stepped before it is asked whether it holds the battle; with no CaptureManager
  // the check is skipped.
  if (CaptureManager* capture = CaptureManager::Find()) {
    capture->ProcCapture();
    if (capture->IsCheckCapture()) return true;
  }
  // UpdateBefore is called first, and the scripts are asked about only when it returns true.
  return !UpdateBefore() || IsPlayAllEventNowPlaying();
}

void BattleScene::PollAutoButton() {
  if (!isEx[IS_CAN_INPUT_AUTO]) return;
  if (ui().IsButtonEventUnique(eButtonUniquType::Battle_Auto, false, true) || hardKey().GetInputKey(eHardKeyKind::R))
    SetAutoButton(!isEx[IS_AUTO_BATTLE]);
}

void BattleScene::SetAutoButton(bool on) {
  isEx[IS_AUTO_BATTLE] = on;
  // The label names what a press will do.
  ui().GetUIChild<Text>(eUIKind::Canvas_Battle_Command, "AutoButton/Text")->text =
      LocaleTextNames::GetLocaleText(on ? LocaleTextNames::BTL_CMD_AUTO_OFF_ID : LocaleTextNames::BTL_CMD_AUTO_ON_ID);
}

// Runs the handler of the current state and passes on its answer: true ends the turns of this
// frame, false asks for another pass.
bool BattleScene::RunTurn() {
  switch (TurnState()) {
    case BTSH::TURN_ENEMY_APPEAR: return EnemyAppear();
    case BTSH::TURN_UI_IN: return ShowBattleUIWindowIn();
    case BTSH::TURN_START: return PlayerTurnStart();
    case BTSH::TURN_INPUT_COMMAND: return InputCommand();
    case BTSH::TURN_ITEM_SET: return SetItem();
    case BTSH::TURN_ITEM_SELECT: return SelectItem();
    case BTSH::TURN_SKILL_SET: return SetSkill();
    case BTSH::TURN_SKILL_SELECT: return SelectSkill();
    case BTSH::TURN_CHECK_ESCAPE: return CheckEscape();
    case BTSH::TURN_ESCAPE_SUCCESS: return OnEscapeSuccess();
    case BTSH::TURN_ESCAPE_FAILURE: return OnEscapeFailure();
    case BTSH::TURN_EN_START: return EnemyTurnStart();
    case BTSH::TURN_EN_ACTION: return EnemyAction();
    case BTSH::TURN_TALK_OF: return OnTalkOffense(exData[I_PLAYER_KIND]);
    case BTSH::TURN_ON_EFFECT: return OnBattleEffect(exData[I_PLAYER_KIND]);
    case BTSH::TURN_TALK_DF: return OnTalkDefense(exData[I_PLAYER_KIND]);
    case BTSH::TURN_PREV_EVENT: return OnPrevEvent();
    case BTSH::TURN_WIN_ENEMY_HIED: return OnWinEnemyHide();
    case BTSH::TURN_WIN_RESULT_UI_SHOW: return OnWinWindowShow();
    case BTSH::TURN_LOSE_UI_SHOW: return OnLoseWindowShow();
    case BTSH::TURN_LOSE_INPUT: return OnLoseInput();
    default: return true;
  }
}

// With isUseWait the time is kept as given; otherwise the debug rate scales it, so 0.5 at a rate
// of 0.2 becomes 0.1. Clearing IS_RUN_INIT makes CheckTurnTimeWait count down anew for the new
// turn.
void BattleScene::SetChangeTurnTimeWait(int turn, float time, bool isUseWait) {
  exData[I_TURN_STATE] = turn;
  exDataf[F_RUN_INIT_WAIT_TIME] = isUseWait ? time : time * debug().DebugBattleWaitRate;
  isEx[IS_RUN_INIT] = false;
}

// Returns false so that a handler can end with return GoTo(...), and the loop in OnFrame then
// enters the new turn in the same frame. waitIndex must be a valid index of nextActionWait.
bool BattleScene::GoTo(int turn, int waitIndex) {
  SetChangeTurnTimeWait(turn, nextActionWait[waitIndex]);
  return false;
}

// Gives Waiting until the time has run out, FirstRun once, and Running from then on until the next
// turn change, so a handler can do its setup on FirstRun. A wait of 0.05 at 0.02 a frame leaves
// 0.03, 0.01 and then -0.01, which makes the third call the first run. A wait of zero gives
// FirstRun at once.
BattleScene::eTurnWait BattleScene::CheckTurnTimeWait() {
  if (isEx[IS_RUN_INIT]) return eTurnWait::Running;
  exDataf[F_RUN_INIT_WAIT_TIME] -= Time::Delta();
  if (exDataf[F_RUN_INIT_WAIT_TIME] > 0) return eTurnWait::Waiting;
  isEx[IS_RUN_INIT] = true;
  return eTurnWait::FirstRun;
}

void BattleScene::DebugStateView() {
  // The text is rebuilt on one frame in thirty, as formatting both sides each frame would be
  // wasted work.
  if (Time::Frame() % kDebugViewFrames != 0) return;
  ui().SetUIActive(eUIKind::Canvas_BattleDebug, true);
  ui().GetUIChild<Text>(eUIKind::Canvas_BattleDebug, "Player/Text")->text = DescribeSide(dt(), GDH::BT_ST_PLAYER);
  ui().GetUIChild<Text>(eUIKind::Canvas_BattleDebug, "Enemy/Text")->text = DescribeSide(dt(), GDH::BT_ST_ENEMY);
}

void BattleScene::HRP_NextCritical() { dt().nextCritical = true; }

void BattleScene::HRP_AddBuff() {
  constexpr int party = GDH::BT_ST_PLAYER;
  constexpr int icon = GDH::ICON_KIND_BF + GDH::BF_AT;
  // A reference into the table, so the tests below see what RemoveBuff has left there.
  int& turns = dt().btBF[party][GDH::BF_AT];
  if (turns < 0) dt().RemoveBuff(party, GDH::BF_AT);
  // A count other than zero already has an icon, which is overwritten; zero needs a new one. The
  // count is set afterwards because this choice depends on its old value.
  turns != 0 ? OverrideStateIcon(party, icon, GDH::BF_TURN) : AddStateIcon(party, icon, GDH::BF_TURN);
  turns = GDH::BF_TURN;
}

}  // namespace vellmoor
