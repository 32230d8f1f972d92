/*
 * Starts and stops a component's tasks and tells it when it begins or ceases to be live.
 */
#include "engine/core/Component.h"

#include <utility>

#include "engine/core/TaskRunner.h"
#include "engine/core/World.h"

namespace vellmoor {

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::Destroy() { World::Doom(*this); }

TaskHandle Component::StartTask(Task task) {
  if (destroyed || !node->IsActiveInHierarchy()) return {};
  // Set before the start, as the task's first step runs at once and may call StopAllTasks.
  hasTasks = true;
  return TaskRunner::Start(*this, std::move(task));
}

void Component::StopAllTasks() {
  if (std::exchange(hasTasks, false)) TaskRunner::StopAllOf(*this);
}

void Component::Refresh() {
  const bool shouldLive = created && !destroyed && enabled && node->IsActiveInHierarchy();
  // The new state is stored before the callbacks run; an unchanged one ends here, so neither
  // callback runs twice in a row.
  if (std::exchange(live, shouldLive) == shouldLive) return;
  if (!live) return OnDisable();
  if (!started) World::OweFirstFrame();
  OnEnable();
}

}  // namespace vellmoor
