// Where the event engine reaches up into the scenes: the spending dialog, and the start and end of a conversation.
#include "debug/DebugController.h"
#include "events/GEvent.h"
#include "field/characters/CharacterManager.h"
#include "framework/ui/UIManager.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {

bool GEvent::MainProc() {
  // While the script itself reports false, the dialog is not touched.
  if (!AdventureEvent::MainProc()) return false;
  ConsumeCheckUI* dialog = ConsumeUI();
  if (!dialog) return true;
  // An event's dialog is run by the script through EV_HERO_WAIT, so only its state is looked at
  // here; any other dialog is run from here. Either way, a true from the dialog turns the result
  // into false.
  return !(dialog->IsEvent ? dialog->IsProc : dialog->Proc(*this));
}

bool GEvent::IsMessageAutoSkip() const { return DebugController::Instance()->IsDebugMessageAutoSkip; }

// The dialog is looked up on first use and then kept. A lookup that finds nothing is tried again
// on the next call.
ConsumeCheckUI* GEvent::ConsumeUI() {
  if (!consumeUI) consumeUI = UIManager::Instance()->GetUI<ConsumeCheckUI>(eUIKind::Canvas_HeroPoint);
  return consumeUI;
}

void GEvent::SetConsumeUI(bool isEvent, int actionKind, int value, int valueKind, std::function<void()> yes,
                          std::function<void()> no) {
  if (ConsumeCheckUI* dialog = ConsumeUI()) {
    dialog->Set(isEvent, actionKind, value, valueKind, std::move(yes), std::move(no));
  }
}

void GEvent::OnTalkUI(bool isMesWin) {
  FieldUIFadeProc(false);
  UIManager& ui = *UIManager::Instance();
  for (const eUIKind kind : {eUIKind::Canvas_Pad, eUIKind::Canvas_List_Item, eUIKind::Canvas_Select}) {
    ui.SetUIActive(kind, false);
  }
  // A conversation can begin without the window, which a script may open later by EV_ON_MES_WIN.
  if (isMesWin) ui.SetUIActive(eUIKind::Canvas_Talk, true);
  IsPlayerStopEvent = true;
  if (CharacterManager* characters = CharacterManager::Instance()) {
    characters->SetCharacterMoveStopParty();
    // Clears the main player's direction as well as stopping the party.
    characters->SetMainPlayerMoveDirection({0, 0});
  }
}

// Undoes OnTalkUI for the pad and the player's stop, and hides the talk window whether or not
// OnTalkUI had shown it.
void GEvent::OffTalkUI() {
  FieldUIFadeProc(true);
  UIManager& ui = *UIManager::Instance();
  ui.SetUIActive(eUIKind::Canvas_Pad, true);
  ui.SetUIActive(eUIKind::Canvas_Select, false);
  ui.SetUIActive(eUIKind::Canvas_Talk, false);
  IsPlayerStopEvent = false;
}

}  // namespace vellmoor
