// Loads scene files, and holds the gate that stops the scenes meanwhile.
#pragma once

#include "framework/core/SingletonComponent.h"
#include "framework/scene/eSceneKind.h"

namespace vellmoor {

class SceneChangeManager : public SingletonComponent<SceneChangeManager> {
 public:
  static constexpr const char* SCENE_FILE_NAME = "Scenes/";
  /// The progress at which the engine holds a load until its activation is allowed.
  static constexpr float HELD_PROGRESS = 0.9f;

  /// Sets the gate, loads the scene and clears the gate.
  Steps<float> ChangeSceneAsync(eSceneName name);
  /// The load alone. It yields its progress, 0..1, and ends before the new scene has registered itself.
  /// A scene that cannot be loaded ends the program.
  static Steps<float> ChangeSceneAsync_2(eSceneName name);
  static eSceneName GetSceneName(eSceneKind kind);

  bool IsNowSceneChange = false;
};

}  // namespace vellmoor
