// The registry of the live scenes.
#pragma once

#include <vector>

#include "framework/core/SingletonComponent.h"
#include "framework/scene/BaseScene.h"

namespace vellmoor {

class SceneManager : public SingletonComponent<SceneManager> {
 public:
  void EntrySceneList(BaseScene* scene) { SceneList.emplace_back(scene); }
  /// Removes every scene of the kind.
  void RemoveSceneList(eSceneKind kind);
  /// -1 when no scene of the kind is registered.
  int FindSceneGetIndex(eSceneKind kind) const;
  /// The first registered scene of the kind, or null.
  BaseScene* GetScene(eSceneKind kind) const;
  /// Null also when that scene is not a T.
  template <class T>
  T* GetScene(eSceneKind kind) const {
    return dynamic_cast<T*>(GetScene(kind));
  }

  std::vector<Ref<BaseScene>> SceneList;
};

}  // namespace vellmoor
