// What the init, field, battle, menu and title scenes share: work arrays, and the steps of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/scene/BSH.h"
#include "framework/scene/eSceneKind.h"

namespace vellmoor {

class GEvent;

/// A scene composes its own frame from these steps: the gate before anything that may start a change, the
/// after-change step once it may run, the event step before its scripts, and its turn last.
class BaseScene : public Component {
 public:
  explicit BaseScene(eSceneKind kind) : sceneKind(kind) {}

  // --- Creation and registration ---

  /// Arms the after-change step.
  void Init() { IsSceneChangeInit = true; }
  /// Makes the work arrays anew, filled with zeros.
  void InitEx(int nInt, int nFloat, int nString, int nBool);
  /// Registers the scene. A scene with a first-frame step of its own calls this first.
  void OnSceneStart();
  void OnSceneDestroy();

  void OnFirstFrame() override { OnSceneStart(); }
  void OnDestroy() override { OnSceneDestroy(); }

  // --- The steps of a frame ---

  /// The gate: while it is true a scene does nothing.
  bool IsSceneChange() const;
  /// Once for each scene: gives the interface its input back after a while, and runs the scene's own hook.
  void OnSceneChangeAfter();
  /// The event step. False while a window of the event engine holds the scene.
  bool UpdateBefore();
  /// Steps this scene's scripts once. Always true.
  bool IsPlayAllEvent(bool isCheck = false);
  /// Whether any script ran in the last step.
  bool IsEventPlaying();
  /// Whether an event keeps the player from acting.
  bool IsStopEventPlayng();
  /// Steps the scripts, then makes the test above.
  bool IsPlayAllEventNowPlaying();
  /// Queues an action for this frame's UpdateAfter.
  void SetUpdateAfterCallBack(std::function<void()> action) { updateAfterCallBack.push_back(std::move(action)); }
  void UpdateAfter();

  // --- The event engine ---

  GEvent* Evt();
  /// Loads a script into the first free slot of this scene's range. Returns the slot, or -1.
  int SetEventer(const std::string& binName, const std::string& evName);
  void DeleteEventer(int index);
  void AllDeleteEventer();
  bool IsCheckFlagNumber(int flag);
  void FlagNumberON(int flag);
  void FlagNumberFF(int flag);
  std::string GetEventString();
  int GetEventInt();
  std::int16_t GetEventShort();
  std::uint8_t GetEventByte();
  void SetEventID(int id);
  void SetNextEventID(int id);
  int GetEventID();
  int GetNextEventID();

  // --- State ---

  const eSceneKind sceneKind;
  bool IsSceneChangeInit = false;
  // The scene's whole state, indexed by its own constants.
  std::vector<int> exData;
  std::vector<float> exDataf;
  std::vector<std::string> exStr;
  std::vector<bool> isEx;

 protected:
  virtual void OnSceneChangeAfterChild() {}

 private:
  Ref<GEvent> gEvt;
  std::vector<std::function<void()>> updateAfterCallBack;
};

}  // namespace vellmoor
