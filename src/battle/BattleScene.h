// One turn-based battle between the party and an enemy group.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BTSH.h"
#include "battle/BattleSceneSlots.h"
#include "battle/turns/BanterRecord.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/scene/BaseScene.h"
#include "framework/ui/eButtonUniquType.h"
#include "framework/ui/eUIKind.h"
#include "gamestate/battle/BattleObserver.h"

namespace vellmoor {

class BattleNumberCreator;
class Button;
class DebugController;
class GEvent;
class HardKeyManager;
class Image;
class OriginalGameData;
class ResultUIController;
class ShowScaleChangeUI;
class StateIconCreator;
class UIManager;

/// Runs the battle as a machine of turn states (BTSH::TURN_*), and shows it. The numbers come from the rules on
/// OriginalGameData. Side 0 is the party, side 1 the enemy group.
///
/// A state's handler returns true to end the frame, or false after it has entered another state, whose handler then
/// runs in the same frame.
class BattleScene : public BaseScene, public BattleObserver, public BattleSceneSlots {
 public:
  BattleScene() : BaseScene(eSceneKind::Battle) {}

  /// The registered battle; null when there is none.
  static BattleScene* Current();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnSceneChangeAfterChild() override;

  int TurnState() const { return exData[I_TURN_STATE]; }
  /// The command buttons are up and a press will be taken.
  bool IsAwaitingCommand() const { return TurnState() == BTSH::TURN_INPUT_COMMAND && isEx[IS_RUN_INIT]; }

  // ---- For event scripts
  /// Reads one banter record from the running command.
  void SetTalkData(int side, GEvent& engine);
  void BattleEventDataSetSkill(int side, int charID, int skillID);
  /// `kind` is 0 for a character, 1 for an enemy, anything else for no speaker.
  void BattleEventDataSetATTalk(int kind, int id, std::string text);
  void BattleEventDataSetDFTalk(int kind, int id, std::string text);

  // ---- For the effect player
  /// The blow has landed.
  void ViewDamageNumber();
  /// Makes and ends a skill-ready glow unseen, so that its pictures are at hand when the first real one is due.
  static void EffectBeforeLoad();

  // ---- For the debug menu
  void HRP_NextCritical();
  /// Its button is kept on the debug page, but cool-downs are left alone.
  void HRP_SkillCTReset() {}
  void HRP_AddBuff();

  // ---- For the rules
  void SetMissShow(int side) override;
  void SetTurnSkip() override { isEx[IS_TURN_SKIP] = true; }
  void SetSteal(bool success, int item, int count) override;
  void AddStateIcon(int side, int kind, int turn) override;
  void OverrideStateIcon(int side, int kind, int turn) override;
  void RemoveStateIcon(int side, int kind) override;
  void UpdateStateIcon(int side) override;
  void CancelSkipStateIcon(int side) override;

  // ---- For the display components
  /// A digit of one of the BTSH::*_NUM sets; null when there is none.
  SpritePtr GetNumberSprite(int digit, int kind) const;
  /// The place in which a party slot's member stands, which is also that member's skill button.
  Node* GetRectPlayer(int slot) const;

  // ---- Set in the scene. Times are in seconds.
  float enemyFadeInSpeed = 0.5f;
  std::array<float, NE_AC_WAIT_LENGTH> nextActionWait{0.8f, 0.8f, 0.3f, 0.2f, 0.5f, 0.8f, 0.5f, 0.5f,  0.5f, 0.5f,
                                                      0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.3f, 0.3f, 0.05f, 0.2f, 0.05f,
                                                      0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f,  0.2f};
  float damageTime = 1.5f;
  float winEnemyFadeOutTime = 0.8f;
  float loseUIFadeInTime = 0.5f;
  float windowInSpeed = 20;  ///< Of the sliding panels, in units a second.
  float talkIconSize = 64;
  float DefenseTalkWindowShakeTime = 0.7f;
  float LoseEffectWaitTime = 1.0f;
  float FlashTime = 0.5f;
  Curve FlashCurve;
  float HPGaugeMinWidth = 3;
  // Stars that a sure critical, a revival and a second grant of the rewards cost.
  int BattleHeroCount = 1;
  int RivivalHeroCount = 1;
  int ResultHeroCount = 1;
  Template GaugeNumTemplate;
  Template StateIconTemplate;
  std::vector<SpritePtr> StateIconNumSprite;
  std::vector<SpritePtr> NormalNumSprite;
  std::vector<SpritePtr> HealNumSprite;
  std::vector<SpritePtr> CriticalNumSprite;
  std::vector<SpritePtr> ElementNumSprite;
  std::vector<SpritePtr> MissNumSprite;

 private:
  enum class eTurnWait { Waiting, Running, FirstRun };
  // The steps at which a phase can be taken up: its first, or the one after regeneration.
  enum class ePartyStep { Events, NotAction };
  enum class eEnemyStep { Regen, NotAction };

  struct ScriptedLine {
    int kind;
    int id;
    std::string text;
  };
  struct Speaker {
    std::string name;
    SpritePtr picture;
  };
  struct Notice {
    int kind;
    int side;
    int item = -1;  ///< What was stolen, and how many.
    int count = -1;
  };
  /// The effect of an action, the side it plays on, and how it is placed on the enemies.
  struct ActionEffect {
    int id;
    int target;
    int mode;
  };
  /// The work slots of one running hit-point change.
  struct HitPointRun {
    int prevSlot;
    int amountSlot;
    int progressSlot;
  };
  static constexpr HitPointRun kPlainRun{I_PREV_HP, I_TOTAL_DAMAGE, F_DAMAGE_TIME};

  static OriginalGameData& dt();
  static UIManager& ui();
  static DebugController& debug();
  static HardKeyManager& hardKey();

  // ---- The frame (BattleScene.cpp)
  Task BgmPlayLoadWait(float wait);
  bool IsHeld();
  void PollAutoButton();
  void SetAutoButton(bool on);
  bool RunTurn();
  /// `time` is scaled by the debug wait rate unless `isUseWait`.
  void SetChangeTurnTimeWait(int turn, float time, bool isUseWait = false);
  /// Enters `turn` with an entry of `nextActionWait`. Always false, for a handler to return.
  bool GoTo(int turn, int waitIndex);
  eTurnWait CheckTurnTimeWait();
  void DebugStateView();

  // ---- The two phases (turns/BattleScenePhases.cpp)
  bool EnemyAppear();
  bool ShowBattleUIWindowIn();
  bool PlayerTurnStart();
  bool EnemyTurnStart();
  bool ToInputCommandAction(ePartyStep from);
  bool ToBadStateAction();
  bool ToEnemyAction(eEnemyStep from);
  bool ToBadStateActionEnemy();
  bool EndPhase(int side);
  bool AfterAction(int side);
  bool StartStateAction(int side, int action, int waitIndex);
  bool TakeTurnSkip();
  static bool IsCheckRegen(int side);
  static bool IsCheckNotAction(int side);
  static bool IsCheckBadState(int side);

  // ---- Choosing what to do (turns/BattleSceneCommands.cpp)
  bool InputCommand();
  void BeginCommandInput();
  void UpdateSkillReadyEffect(int slot);
  /// Ends the effect whose handle stands in that work slot, if any.
  void EndEffect(int handleSlot);
  eButtonUniquType ReadCommand();
  static eButtonUniquType ReadCommandKey();
  bool RunCommand(eButtonUniquType command);
  bool StartPartyAction(int action, int charID = -1, int skillID = -1, int itemID = -1);
  bool OpenSkillsOf(int slot);
  void OfferSureCritical();
  bool SetItem();
  bool SelectItem();
  bool SetSkill();
  bool SelectSkill();
  bool EnemyAction();
  static std::optional<eButtonUniquType> EnemyCommandOf(int patternSlot);

  // ---- Running away (turns/BattleSceneEscape.cpp)
  bool AskEscape();
  bool CheckEscape();
  bool TryEscape();
  static bool IsCheckEscape();
  bool OnEscapeSuccess();
  bool OnEscapeFailure();

  // ---- An action's numbers (turns/BattleSceneActions.cpp)
  /// Records the next action. A `charID` of -1 draws a speaker.
  void SettingTalkData(int side, int action, int charID, int skillID, int itemID);
  int ActionCode() const { return exData[I_TALK_PREV_ACTION]; }
  bool IsPlainCommand(eButtonUniquType command) const;
  bool IsAttackAction() const { return IsPlainCommand(eButtonUniquType::Battle_Attack); }
  bool IsGuardAction() const { return IsPlainCommand(eButtonUniquType::Battle_Guard); }
  bool IsSkillOrItemAction() const {
    return ActionCode() == BTSH::TURN_CALC_SKILL || ActionCode() == BTSH::TURN_CALC_ITEM;
  }
  void TalkWaitingSetAction(int side);
  void SettingNotAction(int side);
  void SettingBadState(int side);
  void SettingAttack(int side);
  void SettingGuard(int side);
  void SettingItem();
  void SettingSkill(int side);
  void CalcSkillDamage(int side, int skill, int charID);

  // ---- Showing an action (turns/BattleSceneEffects.cpp)
  void TalkWaitingSetEffect(int side);
  std::optional<ActionEffect> EffectOfAction(int side) const;
  ActionEffect AttackEffect(int side) const;
  ActionEffect SkillEffect(int side) const;
  void CreateActionEffects(const ActionEffect& effect);
  std::vector<Vec2> EnemyEffectPlaces(int mode) const;
  void CreateActionNumbers(int side);
  void CreateSkillNumber(int struck, int damage, int recovery, int damageKind, bool isElement);
  void CreateNumber(int struck, int value, int kind, int comboCount = 0);
  bool OnBattleEffect(int side);
  bool RunHitPoints(int side, bool isInit);
  bool RunDamage(int target, bool isInit);
  bool RunSkillDamage(int side, bool isInit);
  bool RunRegen(int side, bool isInit) { return UpdateHitPointUI(side, isInit, false, kPlainRun); }
  bool RunBadState(int side, bool isInit);
  void NoteIfFallen(int side);
  bool IsActionStillShowing();
  bool LeaveEffect(int side);
  bool WantsDefenderLine(int side) const;

  // ---- Banter (turns/BattleSceneTalk.cpp)
  void SetTalkData();
  void CreateTalkData(int partySize, int groupSize);
  void GetTalkEventData(int owner, const std::string& file, const std::string& eventer);
  void SetTalkID(int side);
  bool OnTalkOffense(int side);
  bool HasAttackerLine() const;
  bool OnTalkDefense(int side);
  void InitTalkWindow();
  void ChangeTalkWindow(bool isShow);
  bool TalkWindowShowInitProc(bool isOffense, int side);
  void WriteScriptedLine(bool isOffense);
  void WriteBanterLine(bool isOffense, int side);
  std::string AttackerLine(const BanterRecord& record, int side) const;
  std::string DefenderLine(const BanterRecord& record, int side) const;
  static Speaker SpeakerOf(int side, int id);
  void WriteLine(const Speaker& speaker, const std::string& line);
  void ShakeTalkWindow();
  bool ClickTalkWindowHide(bool isOffense);
  static ShowScaleChangeUI& TalkWindow();
  static bool IsTalkWindowShow();
  void SetTalkSkipTime();
  bool IsCheckTalkSkip();

  // ---- Notices (turns/BattleSceneNotices.cpp)
  void AddOnEffWin(int kind, int side);
  std::string GetOnEffWinComment() const;
  void RunNotices();

  // ---- Scripted battle events (turns/BattleSceneEvents.cpp)
  void SetBattleEventData();
  void BattleEventDataInit();
  static bool IsCheckEvent(int timing);
  bool RunBattleEvents(int timing);
  bool IsMoveBattleEvent(int timing);
  bool IsCheckPrevEvent();
  void EndOrder();
  bool OnPrevEvent();

  // ---- Victory and defeat (turns/BattleSceneVictory.cpp, turns/BattleSceneDefeat.cpp)
  bool SetWin() { return GoTo(BTSH::TURN_WIN_ENEMY_HIED, NE_AC_WAIT_WIN_EN_HIDE); }
  bool SetLose() { return GoTo(BTSH::TURN_LOSE_UI_SHOW, NE_AC_WAIT_LOSE_SHOW); }
  bool OnWinEnemyHide();
  bool OnWinWindowShow();
  void GrantRewards(bool isAgain);
  bool OnLoseWindowShow();
  bool OnLoseInput();
  void StartLoseEffects();
  void UpdateLoseEffects();
  void ReadLoseChoice();
  void ReadLoseConfirmation();
  void SetLoseCheckWindow(eButtonUniquType choice);
  void Revive();

  // ---- Leaving (turns/BattleSceneLeaving.cpp). The change outlives this scene, so its steps are static.
  bool IsCheckSceneChange();
  static Steps<float> ChangeScene(int kind, Ref<BattleScene> leaving);
  static bool IsCheckSceneChangeEnd(int kind);
  static void ArriveAtTitle();
  static void ArriveAtField();
  static void BattleAfterFadeOut();

  // ---- Gauges and the hit flash (display/BattleSceneGauges.cpp)
  void SetUIInit();
  void SetBackGround();
  void SetPlayerImage();
  void SetEnemyImage();
  void SetPlayerHPImage();
  void DrawGauge(int side);
  void CreateHPNumber(int side, bool isMax, int number);
  void SetHPImage(int side, int value);
  void SetHPDamageImage(int side, float width);
  static Node& GaugePart(int side, const char* path);
  static Node& GetHPImage(int side) { return GaugePart(side, "Group1/BarBack/BarRect/BarFront"); }
  /// The trail that damage leaves behind the bar.
  static Node& GetHPDamageImage(int side) { return GaugePart(side, "Group1/BarBack/BarRect/BarFront/BarDamage"); }
  /// Of a full bar.
  static Vec2 GetHPImageSize(int side) { return GaugePart(side, "Group1/BarBack/BarRect").Size(); }
  /// Applies the change on its first call; true once the gauge has caught up.
  bool UpdateHitPointUI(int side, bool isInit, bool isDamage, HitPointRun run);
  void StartHitPointRun(int side, bool isDamage, HitPointRun run);
  void FlashImageInit();
  void FlashImageSet(int side);
  void FlashImageProc();
  void FlashImageEnd();
  void FlashImageSetColor(float brightness) { FlashColor = {brightness, brightness, brightness, 1}; }
  void FlashImageProcColor();

  // ---- Panels, icons and places on the screen (display/BattleScenePanels.cpp)
  static Node& PanelNode(eUIKind kind, std::string_view path);
  static StateIconCreator& GetStateIconCreator(int side);
  static bool IsCheckStateIcon(int kind);
  static Button& HeroPointButton();
  static BattleNumberCreator& NumberCreator();
  void SetInputButtonActive(bool on);
  float WindowInSpeed() const;
  bool SlidePanelsIn();
  bool SlideCommands(float distance);
  bool MoveCommandButtonPosition(bool isAction);
  void ChangePlayerCanvas(float y);
  eUIKind GetPlayerUIKind() const;
  std::string GetPlayerPath(int slot) const;
  static Vec2 ScreenToWorld(Vec2 point);
  /// In the world.
  Vec2 GetPlayerUIPosition(int slot) const;
  /// On the screen. The anchors are fractions of the gauge or picture, from the middle of its foot.
  static Vec2 GetPlayerGaugePosition(float anchorY);
  static Vec2 GetEnemyUIntPosition(int index, float anchorX, float anchorY);
  /// In the layer of the pop-up numbers.
  static Vec2 GetPlayetGaugePosition_Center();

  /// The banter of each side's actors.
  std::array<std::vector<BanterRecord>, 2> banter;
  int TalkEventID = -1;  ///< Owner of the record being read.
  /// The attacker's and the defender's lines that a battle event has ordered.
  std::deque<ScriptedLine> EvTalkTextAT, EvTalkTextDF;
  std::deque<Notice> OnEffWindList;  ///< Shown in turn once the action's effect is over.
  bool isActionPrepared = false;     ///< The current action's effect and numbers have been made.
  TaskHandle talkShake;
  Color FlashColor;
  std::vector<Ref<Image>> FlashImagePlayer;
  std::vector<Ref<Image>> FlashImageEnemy;
};

}  // namespace vellmoor
