// A piece of behaviour or appearance on a node.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Task.h"

namespace vellmoor {

class Fields;
class Visual;

class Component : public Object {
 public:
  Node& GetNode() const { return *node; }
  /// Another component on the same node, or null.
  template <class T>
  T* GetComponent() const {
    return node->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return live; }
  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Runs the task's first step at once. The task dies with this component, or when its node is deactivated; on an
  /// inactive node it never starts.
  TaskHandle StartTask(Task task);
  void StopAllTasks();

  /// Names the fields that a scene file may set: `fields("speed", speed);` (see scene/Fields.h). Call the base's too.
  virtual void Describe(Fields&) {}
  /// Within each phase of a frame lower orders run first, and equal ones in order of creation.
  virtual int Order() const { return 0; }

  // The lifecycle, called by the engine.

  /// Once, when all fields and references of the scene or template copy are set; also on an inactive node.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before any other step, when the component is first active and enabled. The pass runs at the start of each
  /// frame and again before the late steps, so nothing is drawn before it has started.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}
  /// `Ref`s to this component still hold during the call.
  virtual void OnDestroy() {}

  virtual Visual* AsVisual() { return nullptr; }

 private:
  friend class Node;
  friend class World;
  void Refresh();

  Node* node = nullptr;
  bool enabled = true;
  bool live = false;
  bool created = false;
  bool started = false;
  bool destroyed = false;
  bool hasTasks = false;
};

}  // namespace vellmoor
