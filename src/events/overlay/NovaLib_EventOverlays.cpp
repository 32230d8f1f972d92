// The system message and the caption, with their commands.

#include "engine/core/Log.h"
#include "events/script/NovaLib_Event.h"
#include "events/script/NovaLib_EventHeader.h"
#include "framework/input/HardKeyManager.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {
namespace {

using H = NovaLib_EventHeader;
using eDismissal = OverlayWait::eDismissal;

// Makes SetSystemMessage use SystemMessageDefFontSize.
constexpr int kDefaultFontSize = -1;
constexpr int kCommandBytes = 2;

// The option is read in a statement of its own, because C++ does not fix the order in which
// arguments are evaluated and the value follows it in the script. The value is read for every
// option, so the script position stays right even where SetOption has no use for it.
void ReadWaitOption(NovaLib_Event& script, OverlayWait& wait) {
  const int option = script.ReadShort();
  wait.SetOption(option, script.GetReadEventFloatShort(NovaLib_Event::TENTHS));
}

void ShowTelop(NovaLib_Event& script) {
  const std::string text = script.ReadEventString();
  const auto [x, y, w, h, alpha, color] = script.ReadShorts<6>();
  script.SetTelop(true, text, true, x, y, w, h, alpha, color);
}

}  // namespace

// Returns false while either overlay is up. One set by the script is only looked at here, since
// its wait command does the polling; any other is polled and closed here. The caption gets its
// turn only when no system message is up.
bool NovaLib_Event::MainProc() {
  if (IsSysMesEvent ? IsSysMes : SystemMessageProc()) return false;
  return !(IsTelopEvent ? IsTelop : TelopProc());
}

void NovaLib_Event::InitSystemMessage() {
  IsSysMes = IsSysMesEvent = false;
  InitSystemMessageWaitOption();
}

void NovaLib_Event::InitTelop() {
  IsTelop = IsTelopEvent = false;
  InitTelopWaitOption();
}

void NovaLib_Event::SetSystemMessage(bool isEvent, const std::string& str, bool isActive, float time, int spriteKind,
                                     int fontSize) {
  if (spriteKind < 0 || spriteKind >= std::ssize(SystemMessageSprite)) {
    Log::Error("The system message has no window sprite {}", spriteKind);
    return;
  }
  IsSysMes = true;
  IsSysMesEvent = isEvent;
  UIManager::Instance()->SetSystemMessage(str, isActive, SystemMessageSprite[spriteKind],
                                          fontSize == kDefaultFontSize ? SystemMessageDefFontSize : fontSize);
  InitSystemMessageWaitOption();
  // The time sets the clock back: with 1, Poll takes the message as shown for a second already and
  // accepts input at once, instead of after half a second.
  SysMesWait.Start(time);
}

void NovaLib_Event::SetTelop(bool isEvent, const std::string& str, bool isActive, int x, int y, int w, int h, int a,
                             int color) {
  const std::optional<Color> bandColor = ListedColor(color);
  // An unlisted colour leaves a caption that is already up as it was.
  if (!bandColor) return;
  IsTelop = true;
  IsTelopEvent = isEvent;
  UIManager::Instance()->SetTelop(str, isActive, x, y, w, h, a, *bandColor);
  InitTelopWaitOption();
  TelopWait.Start(0);
}

bool NovaLib_Event::SystemMessageProc() {
  if (!IsSysMes) return false;
  const eDismissal dismissal = SysMesWait.Poll();
  if (dismissal == eDismissal::None) {
    // Steps the script back over the wait command, so that it is read again and polls until the
    // message goes.
    if (IsSysMesEvent) ReverseNowEvent(kCommandBytes);
    return true;
  }
  // The input that closed the message must not also work what lies under it.
  if (dismissal == eDismissal::Key) HardKeyManager::Instance()->SetInputKeyDelay();
  IsSysMes = false;
  UIManager::Instance()->OffSystemmessage();
  UIManager::Instance()->InitButton();
  return false;
}

bool NovaLib_Event::TelopProc() {
  if (!IsTelop) return false;
  if (TelopWait.Poll() == eDismissal::None) {
    if (IsTelopEvent) ReverseNowEvent(kCommandBytes);
    return true;
  }
  IsTelop = false;
  UIManager::Instance()->OffTelop();
  return false;
}

void NovaLib_Event::PlayEventSystemMessage() {
  switch (PrevEventNumber) {
    case H::EV_SYS_MES_SET:
      SetSystemMessage(true, ReadEventString(), true, 0, SYS_MES_SP_DEFAULT, kDefaultFontSize);
      break;
    // The result is not needed, as SystemMessageProc itself makes the script repeat the command
    // while it waits.
    case H::EV_SYS_MES_WAIT: SystemMessageProc(); break;
    case H::EV_SYS_MES_SET_OPTION: ReadWaitOption(*this, SysMesWait); break;
  }
}

void NovaLib_Event::PlayEventTelop() {
  switch (PrevEventNumber) {
    case H::EV_TELOP_SET: ShowTelop(*this); break;
    case H::EV_TELOP_WAIT: TelopProc(); break;
    case H::EV_TELOP_SET_OPTION: ReadWaitOption(*this, TelopWait); break;
  }
}

}  // namespace vellmoor
