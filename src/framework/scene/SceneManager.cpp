/*
 * Finds and drops scenes by kind in a list whose references may be null, so the lookups skip empty
 * entries instead of counting on a clean list.
 */
#include "framework/scene/SceneManager.h"

namespace vellmoor {

void SceneManager::RemoveSceneList(eSceneKind kind) {
  // Empty references go too, whatever the kind. Later entries move down, so an index found earlier
  // no longer holds.
  std::erase_if(SceneList, [kind](const Ref<BaseScene>& scene) { return !scene || scene->sceneKind == kind; });
}

int SceneManager::FindSceneGetIndex(eSceneKind kind) const {
  for (int index = 0; index < std::ssize(SceneList); ++index) {
    if (SceneList[index] && SceneList[index]->sceneKind == kind) return index;
  }
  return -1;
}

BaseScene* SceneManager::GetScene(eSceneKind kind) const {
  const int index = FindSceneGetIndex(kind);
  return index < 0 ? nullptr : SceneList[index].Get();
}

}  // namespace vellmoor
