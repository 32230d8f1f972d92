#pragma once

#include "events/script/AdventureEvent.h"

namespace vellmoor {

class CanvasGroup;
class ConsumeCheckUI;

/// The game's event engine: the interpreter with the character, game-data and data-list commands. It persists across
/// scenes, so its flags and the field's resting scripts survive a battle.
class GEvent : public AdventureEvent {
 public:
  static constexpr int EVENT_EFF_INDEX_MAX_LENGTH = 30;
  static constexpr int ENGLISH_MES_CONV_TYPE_0 = 0;
  /// Seconds that a full fade of the field's interface takes.
  static constexpr float FIELD_UI_FADE_SPEED = 0.3f;

  static GEvent* Instance() { return static_cast<GEvent*>(NovaLib_Event::Instance()); }
  static GEvent* Find() { return static_cast<GEvent*>(NovaLib_Event::Find()); }

  GEvent() { EventEffectIndex.fill(-1); }

  bool MainProc() override;
  void OnTalkUI(bool isMesWin) override;
  void OffTalkUI() override;

  /// Lays an English message out for the talk window, with the hero's name filled in.
  std::string EnglishLineFeedConverter_2(int type, const std::string& message);

  // ---- The field's interface

  /// Null outside the field.
  CanvasGroup* FieldUIGroup();
  /// Fades it in or out, or turns a running fade round.
  void FieldUIFadeProc(bool fadeIn);
  bool IsFIeldUIFadeOutCheck();

  // ---- The spending dialog

  ConsumeCheckUI* ConsumeUI();
  /// `actionKind` is a GEventHeader::LOST_AC_KIND, `valueKind` GDH::A_GOLD or GDH::A_HERO_POINT.
  void SetConsumeUI(bool isEvent, int actionKind, int value, int valueKind, std::function<void()> yes = {},
                    std::function<void()> no = {});

  // ---- Game data. `item` is a GDH::A_ constant, and `number` the item or character id where it needs one.

  void GameDataSet(int side, int item, int number, int valueType, int value);
  bool GameDataCheck(int side, int item, int number, int valueType, int value, int comparison);
  void GameDataAdd(int side, int item, int number, int value);
  void GameDataSub(int side, int item, int number, int value);
  void GameDataMul(int side, int item, int number, float factor);
  void GameDataDiv(int side, int item, int number, float divisor);
  void GameDataDel(int side, int item, int number);

  /// A script holds the player still.
  bool IsPlayerStopEvent = false;
  /// Fade requests are ignored, and a running fade-in ends hidden.
  bool IsFieldUIFadeCansel = false;
  /// Handles of the effects that scripts name by index.
  std::array<int, EVENT_EFF_INDEX_MAX_LENGTH> EventEffectIndex;

 protected:
  void GameOriEvent(int nowEvent) override;
  bool IsMessageAutoSkip() const override;
  void EntryMessage(const std::string& title, const std::string& message) override;

 private:
  // The three groups of commands, in events/commands/. Each finds its command in `PrevEventNumber`.
  void PlayEventChara();
  void PlayEventGameData();
  void PlayEventDataList();

  void JumpOnGameData();
  Task FieldUIFade(bool fadeIn, float time);

  Ref<CanvasGroup> fieldUIGroup;
  Ref<ConsumeCheckUI> consumeUI;
  TaskHandle fieldFade;
  bool IsFieldFadeIn = false;
  bool IsFieldFadeReverse = false;
};

}  // namespace vellmoor
