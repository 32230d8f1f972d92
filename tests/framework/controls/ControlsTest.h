// A scene with the managers that keys, touches and widgets need.
#pragma once

#include "engine/input/Input.h"
#include "framework/audio/AudioManager.h"
#include "framework/input/HardKeyManager.h"
#include "framework/ui/UIManager.h"
#include "support/EngineTest.h"

namespace vellmoor {

class ControlsTest : public EngineTest {
 protected:
  /// `nodes` are further entries of the scene's list of nodes.
  void Load(const std::string& nodes = "") {
    LoadSceneText(R"(
nodes:
  - name: Managers
    use: Controls
    EventSystem: {}
    UIManager: {MainEventSystem: .}
    LocaleManager: {}
    GEvent: {}
    AudioManager: {}
    SeList: {buttonDefault: se00, cursorSe: se01, windowScaleLimit: se08}
)" + nodes);
  }

  template <class T>
  T& At(const std::string& path) {
    return *NodeAt(path).GetComponent<T>();
  }
  static HardKeyManager& Keys() { return *HardKeyManager::Instance(); }
  /// The last sound asked for since the last call; empty for none.
  static std::string Heard() { return std::exchange(AudioManager::Instance()->NextSeName, ""); }

  /// Feeds a touch and runs the frame that sees it.
  void Finger(TouchPhase phase, Vec2 position) {
    Input::FeedTouch({0, position, phase});
    driver.Wait();
  }
  void Key(const char* name, bool isDown) {
    Input::FeedButton(name, isDown);
    driver.Wait();
  }
};

}  // namespace vellmoor
