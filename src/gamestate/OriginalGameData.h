// The one store of the player's progress and settings, and of the game's fixed data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "gamestate/battle/BattleWorkData.h"
#include "gamestate/constants/DLDH.h"
#include "gamestate/constants/GDH.h"
#include "gamestate/constants/SDH.h"
#include "gamestate/constants/eTileSetKind.h"
#include "gamestate/save/SaveDataManager.h"
#include "gamestate/tables/MasterTables.h"

namespace vellmoor {

class SaveIconController;

/// An item id, character, bit or setting index outside its range reads as nothing and changes nothing.
class OriginalGameData : public SaveDataManager, public MasterTables, public BattleWorkData {
 public:
  using CharaRecord = std::array<int, SDH::SD_CHAR_DATA_SIZE>;

  // --- Saved records, indexed by SDH ---

  std::array<int, SDH::SD_SYS_DATA_SIZE> dataSys{};
  std::array<int, SDH::SD_LOCALE_DATA_SIZE> dataLocale{};
  std::array<int, SDH::SD_USER_DATA_SIZE> dataUser{};
  std::array<std::int16_t, SDH::SD_PARTY_DATA_SIZE> dataParty{};  ///< Character rows; -1 is an empty slot.
  std::array<CharaRecord, SDH::SD_CHAR_ARRAY_LENGTH> dataChara{};
  std::array<std::int16_t, SDH::SD_ITEM_DATA_SIZE> dataItem{};  ///< Counts, equipped copies included.
  std::array<std::string, SDH::SD_NAME_DATA_SIZE> dataName;
  std::array<int, SDH::SD_TREASURE_DATA_SIZE> dataTreasure{};
  std::array<int, SDH::SD_FIELD_ITEM_DATA_SIZE> dataFieldItem{};
  std::array<int, SDH::SD_GATE_DATA_SIZE> dataGate{};
  std::array<int, SDH::SD_HRP_DATA_SIZE> dataHRP{};
  std::array<int, SDH::SD_GAME_CLEAR_DATA_SIZE> dataGameClear{};
  std::array<int, SDH::SD_PANEL_DATA_SIZE> dataPanel{};

  // --- Resets ---

  /// With `isSysInit` everything takes its default. Without, a new game begins: it keeps the stars and writes them.
  void SaveDataInit(bool isSysInit);
  /// Replaces the saved game by a new one. The stars are on disk at every moment of it.
  void StartNewGame();
  void SaveDataInitCommon();
  /// A new game plus keeps play time, gold, stars, levels, experience and the hero's name.
  void SaveDataInitOriginal(bool isNewGamePlus);

  // --- Settings ---

  using SettingTable = std::array<float, 4>;
  static constexpr SettingTable PadSizeSetting = {15, 20, 25, 40};       ///< Millimetres.
  static constexpr SettingTable PadPositionXSetting = {15, 15, 15, 23};  ///< Millimetres.
  static constexpr SettingTable PadPositionYSetting = {15, 15, 15, 22};  ///< Millimetres.
  static constexpr SettingTable ChangeDirSetting = {0, 0.2f, 0.6f, -1};  ///< Seconds; -1 is off.
  static constexpr SettingTable BattleTalkSetting = {0.5f, 1, 2, -1};    ///< Seconds; -1 does not wait at all.

  bool IsInitPlaySystem() const { return dataSys[SDH::SD_SYS_INIT_PLAY] == 1; }
  void SaveDataCommonInitSetting() { dataSys[SDH::SD_SYS_INIT_PLAY] = 0; }
  bool SysBgmMute() const { return dataSys[SDH::SD_SYS_BGM_MUTE] == 1; }
  void SetSysBgmMute(bool value) { dataSys[SDH::SD_SYS_BGM_MUTE] = value; }
  bool SysSeMute() const { return dataSys[SDH::SD_SYS_SE_MUTE] == 1; }
  void SetSysSeMute(bool value) { dataSys[SDH::SD_SYS_SE_MUTE] = value; }
  /// Volumes and opacities are 0..1, stored in whole percent. A muted volume reads as 0.
  float SysBgmVol() const;
  void SetSysBgmVol(float value);
  float SysSeVol() const;
  void SetSysSeVol(float value);
  float SysPadAlpha() const;
  void SetSysPadAlpha(float value);
  float SysMapAlpha() const;
  void SetSysMapAlpha(float value);
  bool SysPadFixed() const { return dataSys[SDH::SD_SYS_PAD_FIXED] == 1; }
  void SetSysPadFixed(bool value) { dataSys[SDH::SD_SYS_PAD_FIXED] = value; }
  int SysPadSize() const { return dataSys[SDH::SD_SYS_PAD_SIZE]; }
  void SetSysPadSize(int index) { SetSettingIndex(SDH::SD_SYS_PAD_SIZE, index); }
  int SysDirTime() const { return dataSys[SDH::SD_SYS_DIR_TIME]; }
  void SetSysDirTime(int index) { SetSettingIndex(SDH::SD_SYS_DIR_TIME, index); }
  int SysTalkTime() const { return dataSys[SDH::SD_SYS_TALK_TIME]; }
  void SetSysTalkTime(int index) { SetSettingIndex(SDH::SD_SYS_TALK_TIME, index); }
  bool SysFpsLow() const { return dataSys[SDH::SD_SYS_FPS_LOW] == 1; }
  void SetSysFpsLow(bool value) { dataSys[SDH::SD_SYS_FPS_LOW] = value; }
  /// Whether the reminder notification is wanted.
  bool SysFCM() const { return dataSys[SDH::SD_SYS_FCM] == 1; }
  void SetSysFCM(bool value) { dataSys[SDH::SD_SYS_FCM] = value; }
  bool SysGameClear() const { return dataSys[SDH::SD_SYS_GAME_CLEAR] == 1; }
  void SetSysGameClear(bool value) { dataSys[SDH::SD_SYS_GAME_CLEAR] = value; }

  float GetSysPadSize() const { return PadSizeSetting[SysPadSize()]; }
  float GetSysPadSizePositionX() const { return PadPositionXSetting[SysPadSize()]; }
  float GetSysPadSizePositionY() const { return PadPositionYSetting[SysPadSize()]; }
  float GetSysDirTime() const { return ChangeDirSetting[SysDirTime()]; }
  float GetSysTalkTime(bool isFast) const { return BattleTalkSetting[isFast ? 0 : SysTalkTime()]; }

  // Hand a stored setting to the manager that acts on it.
  void UpdateSysBgm() const;
  void UpdateSysSe() const;
  void UpdateFpsLow() const;
  /// The reminder reads its setting when it is scheduled, so there is nothing to hand over.
  void UpdateSysFCM() const {}

  // --- Progress ---

  bool IsInitPlayUser() const { return dataUser[SDH::SD_USER_INIT_PLAY] == 1; }
  void SaveDataOriginalInitSetting() { dataUser[SDH::SD_USER_INIT_PLAY] = 0; }
  int UserPlayTime() const { return dataUser[SDH::SD_USER_PLAY_TIME]; }
  void SetUserPlayTime(int seconds);
  int UserGold() const { return dataUser[SDH::SD_USER_GOLD]; }
  void SetUserGold(int gold);
  int UserSelectItem() const { return dataUser[SDH::SD_USER_SELECT_ITEM]; }
  void SetUserSelectItem(int item) { dataUser[SDH::SD_USER_SELECT_ITEM] = item; }
  int UserMapID() const { return dataUser[SDH::SD_USER_MAP_ID]; }
  void SetUserMapID(int map) { dataUser[SDH::SD_USER_MAP_ID] = map; }
  int UseMapX() const { return dataUser[SDH::SD_USER_MAP_X]; }
  void SetUseMapX(int column) { dataUser[SDH::SD_USER_MAP_X] = column; }
  int UseMapY() const { return dataUser[SDH::SD_USER_MAP_Y]; }
  void SetUseMapY(int row) { dataUser[SDH::SD_USER_MAP_Y] = row; }
  /// Stores the chip on which a world position lies.
  void SetUserMapPosition(Vec2 position);
  eTileSetKind UserTileSet() const { return static_cast<eTileSetKind>(dataUser[SDH::SE_USER_TILE_SET]); }
  void SetUserTileSet(eTileSetKind kind) { dataUser[SDH::SE_USER_TILE_SET] = static_cast<int>(kind); }
  /// The current big chapter's id + 1.
  int UserChapter() const { return dataUser[SDH::SD_USER_CHAPTER]; }
  void SetUserChapter(int number) { dataUser[SDH::SD_USER_CHAPTER] = number; }
  /// The current small chapter's row; -1 for none.
  int UserChapterSmall() const { return dataUser[SDH::SD_USER_CHAPTER_S]; }
  void SetUserChapterSmall(int row) { dataUser[SDH::SD_USER_CHAPTER_S] = row; }
  /// The ending has been reached in this slot, so the title offers a new game plus.
  bool NewGamePlus() const { return dataGameClear[SDH::SD_GAME_CLEAR] == 1; }
  void SetNewGamePlus(bool value) { dataGameClear[SDH::SD_GAME_CLEAR] = value; }
  /// Puts the name that the player entered into the character table, in place of the table's own.
  void ApplyHeroName();

  bool GetTreasure(int number) const { return GetBit(dataTreasure, number); }
  void SetTreasureOn(int number) { SetBit(dataTreasure, number, true); }
  void SetTreasureOff(int number) { SetBit(dataTreasure, number, false); }
  bool GetFieldItem(int number) const { return GetBit(dataFieldItem, number); }
  void SetFieldItemOn(int number) { SetBit(dataFieldItem, number, true); }
  void SetFieldItemOff(int number) { SetBit(dataFieldItem, number, false); }
  bool GetGate(int number) const { return GetBit(dataGate, number); }
  void SetGateOn(int number) { SetBit(dataGate, number, true); }
  void SetGateOff(int number) { SetBit(dataGate, number, false); }
  bool GetPanel(int group) const { return GetBit(dataPanel, group); }
  void SetPanelOn(int group) { SetBit(dataPanel, group, true); }
  void SetPanelOff(int group) { SetBit(dataPanel, group, false); }
  void InitPanel() { dataPanel.fill(0); }

  // --- Saving ---

  /// False until start-up has read the settings, so that defaults never overwrite them.
  bool SystemSaveDataWriteOK = false;
  bool IsAutoSave = true;
  std::array<bool, GDH::AT_SAVE_MAX_LENGTH> IsAutoSaveTiming{};
  bool IsEventAutoSaveSkip = false;     ///< A script has switched saving off. Reading the slot back clears it.
  bool IsAutoSaveNowEventSkip = false;  ///< An event is playing on the field.
  bool IsAutoSaveProc = false;          ///< An automatic save is pending.
  bool IsPanelSaveCancel = false;       ///< The pending save leaves the panel record out.

  int GetSaveDataSize(int file, int kind) const override;
  void AutoSaveInit();
  /// Saves one frame from now, if this moment (GDH::AT_SAVE_*) may. Settings that are refused are written later.
  void ProcAutoSave(int timing, int file, int kind, bool showIcon);
  /// The whole game slot, with the save icon.
  void ProcAutoSave(int timing) { ProcAutoSave(timing, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL, true); }
  void ProcAutoSaveSystem();
  void MainPlayerPositionSave();
  void AutoSaveEventSkipOn() { IsEventAutoSaveSkip = true; }
  SaveIconController* SaveIconCtrl();

  // --- Levels and growth ---

  int GetLevel(int chara);
  /// The experience needed to rise from `level`; -1 beyond the table.
  int GetEXP(int level) const;
  void AddExp(int chara, int amount);
  /// Called by the results window; every value follows from the level, so there is nothing to update.
  void LevelUp(bool /*isBattle*/) {}
  /// `stat` is GDH::AB_HP, AB_AT or AB_DF. -1 without a usable growth table.
  int CalcGrowValue(int chara, int growRow, int stat);
  int CalcHP(int chara);
  int CalcAT(int chara);
  int CalcDF(int chara);

  // --- Equipment and items ---

  /// The item worn, or -1. The first call hands out the character's initial one.
  int GetEquipATID(int chara);
  int GetEquipDFID(int chara);
  int GetEquipHP(int item) const;
  int GetEquipAT(int item) const { return GetEquipAB(item, GDH::AB_AT); }
  int GetEquipDF(int item) const { return GetEquipAB(item, GDH::AB_DF); }
  int GetEquipAB(int item, int ability) const;

  /// The count held; without `isEquipCount`, less the copies that the party wears.
  int GetItem(int item, bool isEquipCount) const;
  int GetItemEquipCount(int item) const;
  bool IsCheckItemWeapon(int item) const;
  void SetItem(int item, int count);
  void AddItem(int item, int amount);
  void ItemReplace(int oldItem, int newItem);

  // --- The party, which shares one pool of hit points ---

  int GetPartyMaxHP();
  int GetPartyAT();
  int GetPartyDF();
  int GetPartyHP();
  /// -1 reads back as full.
  void SetPartyHp(int value);
  void AddParty(int chara);
  void DelParty(int chara);

  // --- Play time, stars and the reminder ---

  struct StarRecovery {
    bool isRunning = false;
    bool isAdded = false;
  };

  int PlayTimePrevAdd = 0;  ///< Seconds last added to the play time, until star recovery takes them.
  int HRPRecCount = 0;      ///< Seconds counted toward the next star.

  void UpdatePlayTime();
  int HeroPoint() const { return dataHRP[SDH::SD_HRP]; }
  void SetHeroPoint(int stars);
  StarRecovery HRPRecProc();
  void CreateLocalNotification() const;

  // --- Chapters and tips, both derived from the event flags ---

  int GetNowChapter() const;
  /// Percent of the big chapter's small chapters that are complete.
  int GetChapterProgress(int chapter) const;
  /// The row of the big chapter's current goal; -1 when none is left.
  int GetChapterNowChild(int chapter) const;
  bool IsCheckTipsShow(int kind) const;
  /// The row of the first tip for the present situation, else of a random general one; -1 for none.
  int GetShowTips(int kind) const;

  // --- The battle rules (battle/rules/). Side 0 is the party, side 1 the enemy group. ---

  // Setting up, and hit points.
  /// Makes the row the next battle. False, changing nothing, for a group without enemies or with an unknown one.
  bool SetTableData(const EncountRow& row);
  void SetBattlePartyLength();
  int GetBattlePartyLength() const { return BattlePartyLength; }
  /// Builds both sides afresh and takes the snapshot for a retry.
  void SetAllBattleDataInit();
  void SetPlayerSkillData();
  void SetPlayerSkillData(int partySlot);
  /// Goes back to the snapshot: items, event flags and the first item to steal.
  void BattlePrevData();
  /// Full hit points, and an end to whatever harms the party.
  void RevivalDataReset();
  void UpdateHitPoint(int side, int value, bool isDamage);
  bool IsDead(int side) const { return btAB[side][GDH::AB_HP] < 1; }
  float GetHPRate(int side) const { return GetHPRate(side, btAB[side][GDH::AB_HP]); }
  float GetHPRate(int side, int value) const;
  float GetHPDamageRate(int side, int damage) const { return GetHPRate(side, damage); }
  /// The other side.
  static int GetEnemyType(int side) { return side == GDH::BT_ST_PLAYER ? GDH::BT_ST_ENEMY : GDH::BT_ST_PLAYER; }
  /// A random enemy of the group.
  int GetEnemyTableID() const;
  int GetEnemyTableLength() const { return static_cast<int>(TableEnemyID.size()); }

  // Blows. Chances are in percent, and `hit` counts the hits of a combo from 0.
  /// The chance that this hit is followed by another.
  int GetCalcCombo(int side, int hit) const;
  int GetCalcAvoid(int side) const;
  /// Uses up a bought sure critical; GetCriticalChance leaves it out of account.
  int GetCalcCritical(int side, int bonus);
  int GetCriticalChance(int side, int bonus) const;
  int GetCalcAttack(int ability, int side, int hit, bool isCritical) const;
  int GetCalcDefense(int side) const;
  int GetCalcDamage(int attacker, int defender, int attack, int defense, int power) const;
  /// Draws in this order: combo, evasion, critical, spread.
  AttackHit GetCalcAttackDamage(int side, int hit);
  void SetGuard(int side);
  bool IsGuarding(int side) const { return btGU[side][0] > 0; }
  bool HasStruckCritical(int side) const { return btCount[side][GDH::BT_COUNT_NOW_CR] == 1; }

  // Skills. `effect` is a row of the skill-effect table.
  /// Hit points are left to the caller, and states and buffs stay pending until UpdateBattleDataTurnSave.
  SkillOutcome CalcSkillDamage(int side, int skill, int charID);
  int GetCalcSkillDamage(int side, int effect);
  /// One of a skill's five effect rows; -1 for none.
  int GetSkillEffect(int skill, int index) const;
  bool HasSkillFlag(int skill, int column) const { return HasRow(isSkill, skill) && isSkill[skill][column]; }
  /// The row does nothing but try states.
  bool IsCheckSkillMiss(int effect) const;
  bool IsCheckElement(int side, int element) const;
  float CalcElementCorrect(int side, int element);

  // States and buffs.
  bool HasState(int side, int state) const { return btST[side][state] > 0; }
  bool IsCheckSleep(int side) const { return HasState(side, GDH::ST_SLE); }
  bool IsCheckFreeze(int side) const { return HasState(side, GDH::ST_FR); }
  bool IsCheckSilence(int side) const { return HasState(side, GDH::ST_SI); }
  void RemoveSleep(int side) { RemoveState(side, GDH::ST_SLE); }
  void RemoveBuff(int side, int buff);
  /// Asking for a bad state uses up the side's status barrier.
  int GetStateResistRate(int side, int state);
  /// The value that a state has when it lands.
  static int GetHitState(int state, int element);
  /// Drops the pending changes.
  void InitBattleDataTurnSave();
  /// Commits them.
  void UpdateBattleDataTurnSave();
  /// The tick as `side`'s phase starts: its guard ends, and the other side's states and buffs count down.
  void UpdateState(int side);
  int GetRegenValue(int side) const;
  /// The state that stops the side from acting; -1 for none.
  int CheckNotAction(int side) const;
  /// The state that hurts the side after its action; -1 for none.
  int CheckBadState(int side) const;
  BadStateDamage GetCalcBadStateDamage(int side) const;
  static std::string GetStateName(int state);
  static std::string GetElementName(int element);

  // Conditions, and when a skill may be used. The enemy's skills ignore `partySlot`.
  /// Compares the GDH::A_* value `aKind`, of `side` or (`aTarget` 1) of the other side, with a number.
  bool IsCheckGameData(int side, int aTarget, int aKind, int aNum, int bType, int bValue, int compare, bool isBattle,
                       int addCount, bool isCountReset);
  /// Also stores the answer in the skill's battle slot.
  bool IsCheckSkillData(int side, int partySlot, int skill);
  SkillReadiness IsCheckPlayerUseSkill(int partySlot);
  bool IsCheckEnemyUseSkill(int patternSlot);
  /// The first battle slot that holds the skill; -1 for none.
  int GetBattleSkillDataID(int side, int partySlot, int skill) const;
  /// Counts a use against the skill's limit.
  void UpdateBattleSkillData(int side, int partySlot, int skill);
  void UpdateBattleSkillDataCT(int side);
  void UpdateBattleSkillDataUseTurn(int side);
  /// After a use, for a condition that counts only what has happened since.
  void SkillUseCheckReset(int partySlot, int skill);
  int GetSkillUseResetCount_Count(int partySlot, int skill) const;
  int GetSkillUseResetCount_Reset(int partySlot, int skill) const;
  /// Clears the counters that describe the current action, as one of `side` starts.
  void ResetBattleCountData(int side);
  SkillFlagCount GetSkilFlagCount(int conditionRow) const;
  /// The battle counter that a condition kind reads; -1 when it reads none.
  static int GetCounterOfKind(int kind);

  // Rewards. Items go into the bag at once; gold and experience are left to the results window.
  int GetResultGold() const;
  int GetResultEXP() const;
  ResultItemLines GetResultItem();
  ResultItemLines GetResultItemEvent(std::span<const ItemCount> items);

 protected:
  void OnFrame() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;

 private:
  static bool GetBit(std::span<const int> words, int bit);
  static void SetBit(std::span<int> words, int bit, bool value);
  void SetSettingIndex(int slot, int index);
  bool IsChara(int chara) const { return HasRow(charData, chara) && HasRow(dataChara, chara); }
  bool IsItem(int item) const { return HasRow(itemData, item) && HasRow(dataItem, item); }

  // Save records.
  void Init() override { AutoSaveInit(); }
  std::vector<int> AllSaveLoad(bool isSave, int file, int kind) const override;
  bool CanWrite(int file, int kind) const override;
  void DataReadWrite(int file, int kind, SaveRecord& record) override;
  void RepairRecord(int file, int kind) override;
  void OnSaveLoadDone(bool isSave, int file, int kind) override;
  void RepairSettings();
  void RepairUser();
  void RepairParty();
  void RepairChara(CharaRecord& chara) const;

  // Automatic saving.
  struct SaveRequest {
    int file;
    int kind;
  };
  bool CanAutoSave(int timing) const;
  void StartAutoSave(SaveRequest request);
  void WriteOwedSettings();
  void FinishPendingSaves();
  /// Once for each run of refused saves, as soon as the player has the field.
  void TellOfRefusedSaves();
  /// The player walks the field, and no script, window, load or scene change would be cut into.
  static bool IsFieldFree();

  int GetEquipID(int chara, int slot, int handOutMark, int initialColumn);
  int CalcStat(int chara, int stat);
  int SumOverParty(int (OriginalGameData::*value)(int));

  // What the store tells the field, when there is one.
  static void NotifyStarsChanged();
  static void NotifyMemberJoined(int chara);
  static void NotifyMemberLeft(int chara);

  // Steps of the battle rules.
  BattleObserver& Observer() const;
  void SetPlayerBattleDataInit();
  void SetEnemyBattleDataInit();
  void SetEnemySkillData();
  bool RollEvasion(int side);
  bool RollCritical(int side, int bonus);
  void SetMiss(int side);
  void Steal();
  /// The states, buffs, cures and resistance change of an effect row on `side`. True when a state landed.
  bool ResolveStates(int side, int effect);
  void CommitState(int side, int state);
  void CommitBuff(int side, int buff);
  void RemoveState(int side, int state);
  bool IsCheckSkillData(int side, int partySlot, int skill, int conditionRow, int battleSlot);

  Ref<SaveIconController> saveIcon;
  SaveRequest pendingSave{};
  bool isSettingsSaveOwed = false;
  bool isPanelRecordStale = false;  ///< The file holds the last game's panels, or missed a script's save.
  int toldRefusalRun = 0;           ///< The last run of refused saves that the player was told of.
};

}  // namespace vellmoor
