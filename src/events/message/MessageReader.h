#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "events/message/sRichText.h"

namespace vellmoor {

/// The typewriter behind the message window: reads a message step by step into display lines. It needs no scene.
///
/// Tags: "%r" new line, "%w" wait for the player, "%c" new page, "%k" keep the window, "%F" close it, "%S" run on to
/// the next wait, "%%" a percent sign, "%is...f" and "%ie" a styled span.
class MessageReader {
 public:
  static constexpr int RICH_MESSAGE_CHANGE_COUNT = 10;
  /// The step count at which a whole line appears each frame.
  static constexpr int LINE_BY_LINE = -2;

  MessageReader() { SetDisplayLineCount(1); }
  virtual ~MessageReader() = default;

  /// Sizes the display tables. A message being read goes on from the top of an empty page.
  void SetDisplayLineCount(int count);
  void StartReading(std::string title, std::string message);
  /// Reads `procCount` steps, or up to the next wait when it is 0 or less. `isGoNext` is the player's advance, which
  /// also completes the text; `isGoWaitNext` is the automatic one, which only ends a wait.
  void MessageProc(int procCount, bool isGoNext, bool isGoWaitNext = false);
  void KillMessage();
  bool IsMessageFinish();
  void ClearMessage(bool isMakeNext, bool isCharaDel);
  /// True once for each message.
  bool IsTalkStart();
  bool IsMessageWaiting() const { return IsWaiting && keyWaitCount <= 0; }

  /// The shown lines without separators or tags, and with them.
  std::string ShownText() const;
  std::string MarkedUpText() const { return richMessage.SetMessage(dispString); }

  /// The character at the read position.
  std::string GetNextMozi(bool isAddCount);
  /// `length` characters, starting `offset` characters further on.
  std::string GetNextMozi(int offset, int length, bool addCount);
  /// Up to the next ":", which is consumed.
  std::string GetNextString();
  int GetNextInt();

  // What a window adds to the reading.
  virtual void CleanText(bool /*isCharaDel*/) {}
  virtual void TapWaitOn() { IsEnd = true; }
  virtual void TapWaitOff() { IsEnd = false; }
  virtual int GetMessageWidth(std::string_view text) const;
  /// Whether a line of that width must be broken.
  virtual bool IsLineOverfull(int /*width*/) { return false; }
  /// Sees each tag letter in `CheckingMozi` first; true leaves the tag to the standard handling.
  virtual bool CheckCustomScript(bool /*isGoNext*/) { return true; }

  /// Steps that must pass at a wait before the player can end it.
  int keyWaitFrame = 5;

  std::string StrTitle;
  std::string PrevStrTitle;
  std::string StrMessage;
  std::string PrevStrMessage;
  /// The read position in `StrMessage`.
  std::size_t CheckCount = 0;
  std::string CheckingMozi;
  int NowLineNumber = 0;
  int EntryedMoziCount = 0;
  int NowLineSize = 0;

  /// A message is being read; false once its text has run out.
  bool IsActive = false;
  bool IsWaiting = false;
  /// Reading runs on, whatever the step count, until the next wait or the end.
  bool IsGoNextWait = false;
  bool IsDraw = false;
  bool IsDrawPrev = false;
  bool IsKeepWindow = false;
  /// The tap-wait marker is shown.
  bool IsEnd = false;
  /// A visible character was read this frame.
  bool IsTalkingNow = false;

 private:
  void MessageAnalyze(int procCount, bool isGoNext);
  /// Handles a tag; true when it takes up the step.
  bool CheckScript(int procCount, bool isGoNext);
  void NormalTalkMoji(int procCount);
  void EndStep();
  void EndReading();
  void Wait(bool isGoNext);
  void ReadSpan();
  void OpenSpan();
  void LineReturn(int procCount);

  /// The shown lines and a spare one for scrolling.
  std::vector<std::string> dispString;
  sRichText richMessage;
  int keyWaitCount = 0;
  bool isTalkStartNow = false;
};

}  // namespace vellmoor
