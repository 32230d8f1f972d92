#pragma once

#include "events/script/NovaLib_Event.h"

namespace vellmoor {

class SelectController;

/// The talk layer of the interpreter: paces the message window and runs the talk and choice commands.
class AdventureEvent : public NovaLib_Event {
 public:
  void Describe(Fields& fields) override;
  bool MainProc() override;
  /// One frame of the open message; `isMessageNext` is the player's advance.
  void MessageProc(bool isMessageNext);

  /// A conversation starts and ends.
  virtual void OnTalkUI(bool /*isMesWin*/) {}
  virtual void OffTalkUI() {}

  // ---- Set in the scene, and by the talk commands

  int talkWaitFrame = 0;
  /// Seconds between steps of the typing; 0 is every frame.
  float talkWaitTime = 0;
  /// Characters a step.
  int talkSpeed = 1;
  /// Steps between automatic advances; 0 is never.
  float autoNextTime = 0;
  bool isPlayTalkStartSe = false;
  bool isPlayTalkNowSe = false;
  /// Seconds between two typing sounds.
  float TalkNowSeWait = 0.5f;
  Ref<SelectController> SelCtrl;

  /// The slot that opened the message, and rests while it is read.
  int MessagePlayEventer = 0;

 protected:
  void GameEvent(int nowEvent) override;
  /// A command of the game's own.
  virtual void GameOriEvent(int nowEvent) = 0;
  /// Every frame counts as an advance.
  virtual bool IsMessageAutoSkip() const = 0;
  void ms_EV_TALK() override;
  int HeldSlots(int stopFlag) const override;

 private:
  /// Steps beyond the usual that this frame has earned, or none while the next step is not due.
  std::optional<int> TakeExtraSteps(bool isMessageNext);
  /// Counts this step; true when the automatic advance falls on it.
  bool IsAutoNext();
  void PlayTalkSounds(bool isTalkStart, bool isTalkingNow);

  void PlayEventTalk();
  void PlayTextSettingCommand();
  void SetTalkSound();
  void SetTalkShadow();
  void PlayEventSelect();
  void OpenChoice(bool hasFlags, bool keepsJumpNumber);

  float TalkWaitTimeCount = 0;
  int AutoNextCount = 0;
  float TalkNowSeWaitTime = 0;
};

}  // namespace vellmoor
