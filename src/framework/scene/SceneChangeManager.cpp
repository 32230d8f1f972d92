/*
 * Runs a scene load as a sequence of steps that the caller pumps with Next(), each yield carrying
 * the load's fraction. The member coroutine puts the gate flag around the static one, so a caller
 * that needs no gate can take the static one directly. The flag falls after the inner sequence
 * ends, so the caller has to step it to the end.
 */
#include "framework/scene/SceneChangeManager.h"

#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Scenes.h"

namespace vellmoor {

std::string eSceneNameExtension::GetName(eSceneName e) { return std::string(EnumName(e)); }

Steps<float> SceneChangeManager::ChangeSceneAsync(eSceneName name) {
  IsNowSceneChange = true;
  for (auto load = ChangeSceneAsync_2(name); load.Next();) co_yield load.Current();
  IsNowSceneChange = false;
}

Steps<float> SceneChangeManager::ChangeSceneAsync_2(eSceneName name) {
  const std::string file = SCENE_FILE_NAME + eSceneNameExtension::GetName(name);
  const std::shared_ptr<SceneLoad> load = Scenes::Load(file);
  // Holding activation makes the progress stop at HELD_PROGRESS, which is what ends the loop
  // below.
  load->allowActivation = false;
  while (load->Progress() < HELD_PROGRESS) {
    if (load->HasFailed() && !Application::HasFailed()) Application::Fail("Cannot go on without " + file);
    // Rescaled so that the held point counts as complete: a raw 0.45 yields 0.5.
    co_yield Clamp01(load->Progress() / HELD_PROGRESS);
  }
  load->allowActivation = true;
}

eSceneName SceneChangeManager::GetSceneName(eSceneKind kind) {
  // The two enums share their numbers, so Battle (2) casts to BattleScene (2). A kind outside 1..4
  // falls back to InitScene.
  const bool isKnown = kind >= eSceneKind::Field && kind <= eSceneKind::Title;
  return isKnown ? static_cast<eSceneName>(kind) : eSceneName::InitScene;
}

}  // namespace vellmoor
