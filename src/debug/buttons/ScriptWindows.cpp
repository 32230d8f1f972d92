/*
 * Tells whether a script window is up, and closes such windows together with the state of the
 * scripts behind them. Both functions go through one list of canvases, so a new script window has
 * to be added there to be noticed and hidden.
 */
#include "debug/buttons/ScriptWindows.h"

#include <algorithm>

#include "battle/display/ResultUIController.h"
#include "debug/DebugSupport.h"
#include "events/GMessage.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectController.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor::debug_support {
namespace {

using enum eUIKind;

constexpr eUIKind kWindows[] = {Canvas_Talk,  Canvas_Select,    Canvas_SystemMessage,
                                Canvas_Telop, Canvas_HeroPoint, Canvas_Battle_Result};

}  // namespace

bool IsScriptWindowOpen() {
  return std::ranges::any_of(kWindows, [](eUIKind kind) { return UIManager::Instance()->IsUIActive(kind); });
}

void CloseScriptWindows() {
  GEvent& events = Events();
  // Asked before the loop below hides the canvas; after it, the talk window would no longer count
  // as active.
  if (UIManager::Instance()->IsUIActive(Canvas_Talk)) events.OffTalkUI();
  GMessage::Instance()->KillMessage();
  events.IsSysMes = events.IsSysMesEvent = events.IsTelop = events.IsTelopEvent = events.IsPlayerStopEvent = false;
  events.SelCtrl->IsProc = false;
  if (ConsumeCheckUI* dialog = events.ConsumeUI()) dialog->Initialize();
  if (ResultUIController* results = ResultUIController::Find()) results->EndSetting();
  for (const eUIKind kind : kWindows) UIManager::Instance()->SetUIActive(kind, false);
}

}  // namespace vellmoor::debug_support
