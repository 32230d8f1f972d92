// Keeps the started tasks and resumes those whose wait is over.
#pragma once

#include "engine/core/Task.h"

namespace vellmoor {

class Component;

class TaskRunner {
 public:
  static TaskHandle Start(Component& owner, Task task);
  static void StopAllOf(const Component& owner);
  static void RunFrameWaits();
  static void RunEndOfFrameWaits();
  static void Reset();

 private:
  friend struct Task::promise_type;
  static void RunDue(bool endOfFrame);
  static double GameNow();
  static double RealNow();
};

}  // namespace vellmoor
