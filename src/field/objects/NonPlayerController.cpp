/*
 * Sets up and registers map objects that are not party members, and decides by flag or chance
 * whether one is shown.
 */
#include "field/objects/NonPlayerController.h"

#include "engine/core/Random.h"
#include "field/FieldSupport.h"

namespace vellmoor {

using namespace field_support;

void NonPlayerController::Place() {
  BaseCharacterController::OnCreate();
  CharaKind = eCharacterKind::Non;
}

void NonPlayerController::Register() {
  BaseCharacterController::OnFirstFrame();
  Characters().EntryNonPlayer(this);
}

bool NonPlayerController::CheckShow(int showFlag, int showRate) {
  constexpr int kPercent = 100;
  // Draws run from 0 to 99, so a rate of 30 passes on 31 of them.
  const bool isShown = Events().CheckFlag(showFlag) || Random::Range(0, kPercent) <= showRate;
  if (!isShown) GetNode().SetActive(false);
  return isShown;
}

}  // namespace vellmoor
