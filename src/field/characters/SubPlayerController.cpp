/*
 * Finishes the base set-up of a follower: creation marks its character kind, and the first frame
 * enters it with CharacterManager.
 */
#include "field/characters/SubPlayerController.h"

#include "field/characters/CharacterManager.h"

namespace vellmoor {

void SubPlayerController::OnCreate() {
  BaseCharacterController::OnCreate();
  CharaKind = eCharacterKind::Sub;
}

void SubPlayerController::OnFirstFrame() {
  BaseCharacterController::OnFirstFrame();
  CharacterManager::Instance()->EntrySubPlayer(this);
}

}  // namespace vellmoor
