/*
 * Registers the component types of all folders and then loads the first scene, in that order
 * because scene files refer to those types by name.
 */
#include "app/Game.h"

#include "engine/scene/Scenes.h"

namespace vellmoor {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterEventsComponents();
  RegisterGamestateComponents();
  RegisterMenusComponents();
  RegisterFieldComponents();
  RegisterBattleComponents();
  RegisterPlatformComponents();
  RegisterDebugComponents();
}

void StartGame() {
  RegisterGameComponents();
  Scenes::LoadNow("Scenes/LogoScene");
}

}  // namespace vellmoor
