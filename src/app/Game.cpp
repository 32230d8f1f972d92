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

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace vellmoor
