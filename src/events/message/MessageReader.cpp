/*
 * Turns a message into display lines one step at a time. `MessageProc` decides how many steps a
 * call takes, and each goes through `MessageAnalyze`, which reads on until a character or a wait
 * uses the step up; other tags act on the way. `CheckingMozi` carries the result to `EndStep`: a
 * character to append, or empty for a wait. The display lines and `richMessage` share line and
 * character positions, so they must scroll and clear together.
 */
#include "events/message/MessageReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "events/message/Markup.h"

namespace vellmoor {
namespace {

constexpr std::size_t kTagLength = 2;

}  // namespace

void MessageReader::SetDisplayLineCount(int count) {
  count = std::max(count, 1);
  dispString.assign(count + 1, "");
  richMessage = sRichText(count, RICH_MESSAGE_CHANGE_COUNT);
  NowLineNumber = EntryedMoziCount = NowLineSize = 0;
}

void MessageReader::StartReading(std::string title, std::string message) {
  StrTitle = std::move(title);
  StrMessage = std::move(message);
  // `IsDrawPrev` is set at once, so that a message that closes before it was ever drawn still gets
  // its window hidden.
  IsDraw = IsDrawPrev = IsKeepWindow = true;
  CheckCount = 0;
  ClearMessage(true, true);
  IsActive = isTalkStartNow = true;
  // The message being replaced may have stood at a wait.
  IsWaiting = IsGoNextWait = false;
  keyWaitCount = 0;
  TapWaitOff();
}

void MessageReader::KillMessage() {
  if (IsActive) IsGoNextWait = IsActive = IsDraw = false;
}

bool MessageReader::IsMessageFinish() {
  // Reading itself goes on: text after "%F" is still consumed, and the result is false in every
  // case.
  IsKeepWindow = IsDraw = false;
  StrTitle.clear();
  return false;
}

void MessageReader::ClearMessage(bool /*isMakeNext*/, bool isCharaDel) {
  CleanText(isCharaDel);
  // Drawing compares against these to find changes. `CleanText` has just run, so an unchanged
  // title must count as new to be written again.
  PrevStrMessage.clear();
  PrevStrTitle.clear();
  NowLineSize = NowLineNumber = EntryedMoziCount = 0;
  std::ranges::fill(dispString, "");
  richMessage.Init();
  CheckingMozi.clear();
}

bool MessageReader::IsTalkStart() { return std::exchange(isTalkStartNow, false); }

std::string MessageReader::ShownText() const {
  std::string text;
  for (const std::string& line : dispString) text += line;
  return text;
}

int MessageReader::GetMessageWidth(std::string_view text) const { return markup::CountChars(text); }

void MessageReader::MessageProc(int procCount, bool isGoNext, bool isGoWaitNext) {
  if (!IsActive) return;
  // At a wait the advance must first end that wait, so it starts no run.
  if (!IsWaiting && (procCount <= 0 || isGoNext)) IsGoNextWait = true;
  IsTalkingNow = false;
  int steps = 0;
  // The player's advance counts in the first step alone; otherwise a press that runs the text to a
  // wait could end that wait as well.
  do {
    MessageAnalyze(procCount, isGoWaitNext || (isGoNext && steps == 0));
  } while (IsActive && (++steps < procCount || IsGoNextWait));
}

void MessageReader::MessageAnalyze(int procCount, bool isGoNext) {
  while (CheckCount < StrMessage.size()) {
    CheckingMozi = GetNextMozi(true);
    if (CheckingMozi != "%") {
      NormalTalkMoji(procCount);
      return EndStep();
    }
    CheckingMozi = GetNextMozi(true);
    if (CheckCustomScript(isGoNext) && CheckScript(procCount, isGoNext)) return EndStep();
  }
  EndReading();
}

bool MessageReader::CheckScript(int procCount, bool isGoNext) {
  if (CheckingMozi == "%") {
    NormalTalkMoji(procCount);
    return true;
  }
  const char letter = CheckingMozi.empty() ? '\0' : CheckingMozi.front();
  // `EndStep` takes an empty string for a wait, so the letter must not stay.
  CheckingMozi.clear();
  switch (letter) {
    case 'w': Wait(isGoNext); return true;
    case 'r': LineReturn(procCount); break;
    case 'i': ReadSpan(); break;
    case 'k': IsKeepWindow = true; break;
    case 'S': IsGoNextWait = true; break;
    case 'c':
      TapWaitOff();
      ClearMessage(true, false);
      break;
    case 'F':
      TapWaitOff();
      IsMessageFinish();
      break;
    default: break;
  }
  return false;
}

void MessageReader::NormalTalkMoji(int procCount) {
  if (IsLineOverfull(NowLineSize + GetMessageWidth(CheckingMozi))) LineReturn(procCount);
  IsTalkingNow = true;
}

void MessageReader::EndStep() {
  if (CheckingMozi.empty()) {
    if (!IsEnd) TapWaitOn();
    return;
  }
  if (IsEnd) TapWaitOff();
  dispString[NowLineNumber] += CheckingMozi;
  ++EntryedMoziCount;
  NowLineSize = GetMessageWidth(dispString[NowLineNumber]);
}

void MessageReader::EndReading() {
  CheckingMozi.clear();
  IsActive = false;
  TapWaitOff();
  // When a run reaches the end, the window stays only if it is kept: `StartReading` sets that and
  // "%F" clears it.
  if (std::exchange(IsGoNextWait, false)) IsDraw = IsKeepWindow;
}

void MessageReader::Wait(bool isGoNext) {
  // Steps count here, not frames: with `keyWaitFrame` 5, the fifth step after the first meeting is
  // the earliest that can end the wait.
  if (keyWaitCount > 0) --keyWaitCount;
  if (!IsWaiting) {
    IsGoNextWait = false;
    IsWaiting = true;
    keyWaitCount = keyWaitFrame;
  } else if (isGoNext && keyWaitCount < 1) {
    IsWaiting = false;
    return;
  }
  // Stepping back over "%w" makes the next step read the same tag again.
  CheckCount -= kTagLength;
}

void MessageReader::ReadSpan() {
  const std::string letter = GetNextMozi(false);
  if (letter == "s") {
    OpenSpan();
  } else if (letter == "e") {
    ++CheckCount;
    richMessage.SetEnd(NowLineNumber, EntryedMoziCount);
  }
}

void MessageReader::OpenSpan() {
  // The read position is behind "%i", while the tag reader wants that of the "%".
  const markup::SpanTag tag = markup::ReadSpanTag(StrMessage, CheckCount - kTagLength);
  CheckCount = tag.end;
  const auto start = [&](eRichTextKind kind, int value) {
    richMessage.SetStart(kind, NowLineNumber, EntryedMoziCount, value);
  };
  if (tag.color) start(eRichTextKind::Color, *tag.color);
  if (tag.isBold) start(eRichTextKind::Strong, 0);
  if (tag.isItalic) start(eRichTextKind::Italic, 0);
  if (tag.size) start(eRichTextKind::Size, *tag.size);
}

void MessageReader::LineReturn(int procCount) {
  if (NowLineNumber + 1 < richMessage.LINE_LENGTH) {
    ++NowLineNumber;
  } else {
    dispString.erase(dispString.begin());
    dispString.emplace_back();
    richMessage.SetLineReturn();
  }
  NowLineSize = EntryedMoziCount = 0;
  // This ends the run: with "abc%rdef", one call reads "abc" and the "d" that completes the step,
  // the next one "ef".
  if (procCount == LINE_BY_LINE) IsGoNextWait = false;
}

std::string MessageReader::GetNextMozi(bool isAddCount) { return GetNextMozi(0, 1, isAddCount); }

std::string MessageReader::GetNextMozi(int offset, int length, bool addCount) {
  std::string text;
  std::size_t position = CheckCount;
  for (int i = 0; i < offset + length; ++i) {
    const std::string_view character = markup::CharAt(StrMessage, position);
    if (i >= offset) text += character;
    position += character.size();
  }
  // The position moves by one character, whatever `offset` and `length` are.
  if (addCount) CheckCount += markup::CharAt(StrMessage, CheckCount).size();
  return text;
}

std::string MessageReader::GetNextString() {
  const std::size_t colon = StrMessage.find(':', CheckCount + 1);
  if (colon == std::string::npos) return {};
  const std::size_t start = std::exchange(CheckCount, colon + 1);
  return StrMessage.substr(start, colon - start);
}

int MessageReader::GetNextInt() {
  const std::string digits = GetNextString();
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Text without a number gives 0, and 300 gives 44.
  return static_cast<std::uint8_t>(number);
}

}  // namespace vellmoor
