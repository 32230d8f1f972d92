/*
 * Reads a gate record, restores whether the gate was opened before, and maps its open type to a
 * lock that the shared opening code judges. Once that code agrees, the gate is recorded as open
 * and its look is refreshed.
 */
#include "field/objects/GateController.h"

#include "field/FieldSupport.h"
#include "framework/locale/LocaleTextNames.h"
#include "menus/spending/ConsumeCheckUI.h"

namespace vellmoor {

using namespace field_support;

void GateController::OnCreate() {
  Place();
  NpcKind = eNpcKind::Gate;
}

void GateController::CreateGate(int id, GEvent& evt) {
  GateID = id;
  ReadLeadingWords(evt);
  OpenType = static_cast<eGateOpenType>(evt.ReadShort());
  OpenValue = evt.ReadShort();
  evt.ReadShort();  // The end mark of the words.
  IsOpenAfterAnim = evt.GetReadEventBool();
  ReadAnimationNames(evt);

  IsOpen = Data().GetGate(id);
  SetAnimation();
  // This can only hide the node, so a gate that SetAnimation has already hidden stays hidden.
  CheckShow(ShowFlag, ShowRate);
}

void GateController::GateOpen() {
  // By eGateOpenType.
  constexpr std::array locks{eLock::None,   eLock::HeroPoint, eLock::Gold, eLock::Level,
                             eLock::Weapon, eLock::Guard,     eLock::Flag};
  // The two enums are ordered differently: type 3 is Level here, while eLock's own value 3 is
  // Weapon.
  const int kind = static_cast<int>(OpenType);
  TryOpen(MasterTables::HasRow(locks, kind) ? locks[kind] : eLock::Unknown, OpenValue,
          ConsumeCheckUI::CONSUME_AC_KIND_GATE, LocaleTextNames::FIELD_GATE_NON_OPEN_ID);
}

void GateController::ReleaseGate() {
  IsOpen = true;
  Data().SetGateOn(GateID);
  SetAnimation();
  AnnounceOpening();
}

void GateController::SetAnimation() {
  if (IsOpen && !IsOpenAfterAnim) return HideGate();
  if (IsOpen) isColl = false;
  ShowAnimation();
}

}  // namespace vellmoor
