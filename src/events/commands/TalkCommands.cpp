// The commands that set up the message window, and those that ask a choice.
#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "events/GMessage.h"
#include "events/script/AdventureEvent.h"
#include "events/script/AdventureEventHeader.h"
#include "framework/audio/SeList.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectController.h"

namespace vellmoor {
namespace {

using H = AdventureEventHeader;

// The first operand of EV_TALK_SE: this value picks the sound that starts a talk, any other value
// the one played during it.
constexpr int kTalkStartSound = 0;

// Anchors from 0 to LowerRight are taken as they are; any number outside that range falls back to
// UpperLeft.
Alignment AlignmentOf(int anchor) {
  const bool isAnchor = anchor >= 0 && anchor <= static_cast<int>(Alignment::LowerRight);
  return isAnchor ? Alignment{anchor} : Alignment::UpperLeft;
}

void MoveText(NovaLib_Event& script, int kind) {
  const auto [x, y] = script.ReadShorts<2>();
  GMessage::Instance()->SetPosition(kind, static_cast<float>(x), static_cast<float>(y));
}

void StartConversation(AdventureEvent& script) {
  // The operand decides whether the talk window is shown along with the conversation. The old text
  // is cleared afterwards in both cases.
  script.OnTalkUI(script.GetReadEventBool());
  GMessage::Instance()->CleanText(true);
}

void ShakeTalkWindow(NovaLib_Event& script) {
  // Read in its own statement, because the order in which arguments of one call are evaluated is
  // not fixed and the level comes first in the script.
  const int level = script.ReadShort();
  UIManager::Instance()->SetUIShake<Image>(eUIKind::Canvas_Talk, level,
                                           script.GetReadEventFloatShort(NovaLib_Event::TENTHS));
}

}  // namespace

void AdventureEvent::PlayEventTalk() {
  // The commands up to and including EV_TALK_DEFAULT_COLOR begin with the kind of text they apply
  // to and are handled apart. The numbering matters here: a new command has to fall on the side
  // that matches its operands.
  if (PrevEventNumber <= H::EV_TALK_DEFAULT_COLOR) return PlayTextSettingCommand();
  GMessage& window = *GMessage::Instance();
  switch (PrevEventNumber) {
    case H::EV_TALK_SPEED_WAIT: talkWaitFrame = ReadShort(); break;
    case H::EV_TALK_SPEED: talkSpeed = ReadShort(); break;
    case H::EV_TALK_AUTO_NEXT_TIME: autoNextTime = static_cast<float>(ReadShort()); break;
    case H::EV_TALK_SE: SetTalkSound(); break;
    case H::EV_ON_MES_WIN: window.OnMessageWindow(); break;
    case H::EV_OFF_MES_WIN: window.OffMessageWindow(); break;
    case H::EV_CLEAR_MES_WIN: window.CleanText(true); break;
    case H::EV_TALK_SHADOW_ON: window.OnMessageShadow(); break;
    case H::EV_TALK_SHADOW_OFF: window.OffMessageShadow(); break;
    case H::EV_TALK_SHADOW_SET: SetTalkShadow(); break;
    case H::EV_TALK_UI_ON: StartConversation(*this); break;
    case H::EV_TALK_UI_OFF: OffTalkUI(); break;
    case H::EV_MES_WIN_SHAKE: ShakeTalkWindow(*this); break;
    case H::EV_MES_WIN_SHOW: window.TextWindowShow(); break;
    case H::EV_MES_WIN_HIDE: window.TextWindowHide(); break;
    case H::EV_MES_WIN_ALPHA: window.TextWindowSetAlpha(GetReadEventFloatShort()); break;
  }
}

void AdventureEvent::PlayTextSettingCommand() {
  // Shared by each setting below, so it is read once, ahead of the command's own operands.
  const int kind = ReadEvent(1);
  GMessage& window = *GMessage::Instance();
  // An unknown kind is reported with its number before any of the setters is given it.
  if (!window.GetTextSettingClass(kind)) ReportScriptFault(fmt::format("the talk window has no text of kind {}", kind));
  switch (PrevEventNumber) {
    case H::EV_TALK_POSITION: return MoveText(*this, kind);
    case H::EV_TALK_FONT_SIZE: return window.SetFontSize(kind, ReadShort());
    case H::EV_TALK_LINE_LENGTH: return window.SetLineLength(kind, ReadShort());
    case H::EV_TALK_LINE_COUNT: return window.SetLineCount(kind, ReadShort());
    case H::EV_TALK_LINE_SPACE: return window.SetLineSpace(kind, GetReadEventFloatShort(THOUSANDTHS));
    case H::EV_TALK_ALIGNMENT: return window.SetAlignment(kind, AlignmentOf(ReadShort()));
    case H::EV_TALK_ALIGN_GEOMETORY: return window.SetAlignGeometry(kind, GetReadEventBool());
    case H::EV_TALK_WIDTH_OVER_MODE:
      return window.SetWidthOverMode(kind, GetReadEventBool() ? eWidthOverMode::Wrap : eWidthOverMode::Overflow);
    case H::EV_TALK_HEIGHT_OVER_MODE:
      return window.SetHeightOverMode(kind, GetReadEventBool() ? eHeightOverMode::Truncate : eHeightOverMode::Overflow);
    case H::EV_TALK_DEFAULT_COLOR:
      // The colour number is consumed in any case; one that is not listed leaves the default
      // colour unchanged.
      if (const std::optional<Color> color = ListedColor(ReadShort())) window.SetDefaultColor(kind, *color);
      return;
  }
}

void AdventureEvent::SetTalkSound() {
  const bool isStart = ReadEvent(1) == kTalkStartSound;
  const int sound = ReadShort();
  // Both operands have been read by now. An undefined sound changes neither the flag nor the
  // sound; a defined one sets the two together, for the start or for the running talk.
  if (!eSeNameExtension::IsDefined(sound)) return;
  (isStart ? isPlayTalkStartSe : isPlayTalkNowSe) = true;
  (isStart ? SeList::Instance()->talkStart : SeList::Instance()->talkNow) = eSeName{sound};
}

void AdventureEvent::SetTalkShadow() {
  const std::optional<Color> color = ListedColor(ReadShort());
  const auto [x, y] = ReadShorts<2>();
  const bool followsAlpha = GetReadEventBool();
  // An unlisted colour leaves the shadow as it was, but only after the offsets and the alpha flag
  // have been read.
  if (color) GMessage::Instance()->SetMessageShadow(*color, static_cast<float>(x), static_cast<float>(y), followsAlpha);
}

// A script first opens a choice with one of the three EV_SEL_SET commands and then waits for it
// with EV_SEL_WAIT.
void AdventureEvent::PlayEventSelect() {
  switch (PrevEventNumber) {
    case H::EV_SEL_SET: return OpenChoice(false, false);
    case H::EV_SEL_SET_FLAG: return OpenChoice(true, false);
    case H::EV_SEL_SET_SAME: return OpenChoice(false, true);
    case H::EV_SEL_WAIT_TIME: return SelCtrl->TimeWaitOn(GetReadEventFloatShort(TENTHS));
    case H::EV_SEL_WAIT:
      // As long as SelectProc returns true the command is repeated, which holds the script at this
      // point.
      if (SelCtrl->SelectProc(jumpNumber)) RepeatCommand();
      return;
  }
}

// Reads the number of choices and the default, then for each choice its text and, with `hasFlags`,
// the numbers of two flags. Only when the choice has been set up are the jump mode and the hidden
// buttons applied to it.
void AdventureEvent::OpenChoice(bool hasFlags, bool keepsJumpNumber) {
  const auto [count, defaultChoice] = ReadShorts<2>();
  std::vector<std::string> texts;
  std::vector<bool> shown;
  std::vector<bool> selectable;
  for (int i = 0; i < count; ++i) {
    texts.push_back(ReadEventString());
    // Without flags the right side is not evaluated, so no operand is read and the choice is shown
    // and selectable. With flags, the first number decides about showing and the second about
    // selecting; swapping these two lines would swap their meaning.
    shown.push_back(!hasFlags || CheckFlag(ReadShort()));
    selectable.push_back(!hasFlags || CheckFlag(ReadShort()));
  }
  if (!SelCtrl->SelectSet(count, texts, selectable, defaultChoice, true)) return;
  if (keepsJumpNumber) SelCtrl->SameOn();
  for (int i = 0; i < count; ++i) {
    // Hidden choices are still part of the list, so the others keep their index: with choice 1 of
    // 0 to 2 hidden, the last is still 2.
    if (!shown[i]) SelCtrl->SetButtonActive(i, false);
  }
}

}  // namespace vellmoor
