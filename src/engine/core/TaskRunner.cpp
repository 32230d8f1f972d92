/*
 * Drives coroutine tasks. Each started task has a shared record holding its stack of nested
 * coroutines, of which the innermost is resumed once its wait is over. Awaiting a wait writes its
 * kind, deadline and frame into that record, while awaiting another task pushes it onto the stack.
 * The two frame passes resume what is due and then drop the ended records, to which handles hold
 * only weak references.
 */
#include "engine/core/TaskRunner.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace vellmoor {

struct RunningTask {
  enum class Wait { Frame, EndOfFrame, GameTime, RealTime };

  std::suspend_always WaitFor(Wait kind, double time = 0) {
    wait = kind;
    until = time;
    since = Time::Frame();
    return {};
  }
  void Resume();
  void Stop();

  const Component* owner = nullptr;
  // Owns the outermost coroutine. An awaited temporary such as `FadeIn()` lives in its awaiter's
  // frame, so destroying this one destroys the nested ones too.
  std::optional<Task> root;
  /// The root's coroutine, then those it is awaiting.
  std::vector<Task::Handle> stack;
  Wait wait = Wait::Frame;
  double until = 0;
  std::int64_t since = 0;
  bool resuming = false, ended = false;
};

namespace {

// Sums of sixtieths miss a round number by a hair.
constexpr double kTolerance = 1e-5;

std::vector<std::shared_ptr<RunningTask>> tasks;

}  // namespace

void RunningTask::Resume() {
  std::exception_ptr failure;
  resuming = true;
  // A resumed coroutine that is unfinished and still on top has reached a wait, which ends the
  // loop. If it pushed an inner task, that one runs at once; if it finished, it is popped and its
  // awaiter goes on in the same frame.
  while (!ended) {
    const Task::Handle current = stack.back();
    current.resume();
    if (!current.done()) {
      if (stack.back() == current) break;
      continue;
    }
    // A failure ends the whole task without passing through the awaiting coroutines. It is copied
    // out here because the promise holding it is destroyed before the rethrow.
    failure = current.promise().failure;
    stack.pop_back();
    if (stack.empty() || failure) ended = true;
  }
  resuming = false;
  if (ended) root.reset();
  if (failure) std::rethrow_exception(failure);
}

void RunningTask::Stop() {
  if (std::exchange(ended, true)) return;
  // A task that stops itself is still executing in the frames that `root` owns, so `Resume` frees
  // them after control has come back.
  if (!resuming) root.reset();
}

// The outer coroutine stays suspended and control returns to `RunningTask::Resume`, which finds
// the inner one on top of the stack.
void Task::promise_type::Inner::await_suspend(Handle outer) const {
  inner.promise().running = outer.promise().running;
  inner.promise().running->stack.push_back(inner);
}

std::suspend_always Task::promise_type::await_transform(NextFrame) {
  return running->WaitFor(RunningTask::Wait::Frame);
}
std::suspend_always Task::promise_type::await_transform(EndOfFrame) {
  return running->WaitFor(RunningTask::Wait::EndOfFrame);
}
std::suspend_always Task::promise_type::await_transform(GameSeconds wait) {
  return running->WaitFor(RunningTask::Wait::GameTime, TaskRunner::GameNow() + wait.seconds);
}
std::suspend_always Task::promise_type::await_transform(RealSeconds wait) {
  return running->WaitFor(RunningTask::Wait::RealTime, TaskRunner::RealNow() + wait.seconds);
}

bool TaskHandle::IsRunning() const {
  const auto running = task.lock();
  return running && !running->ended;
}

void TaskHandle::Stop() {
  if (const auto running = task.lock()) running->Stop();
}

double TaskRunner::GameNow() { return Time::game; }
double TaskRunner::RealNow() { return Time::real; }

TaskHandle TaskRunner::Start(Component& owner, Task task) {
  const auto running = std::make_shared<RunningTask>();
  running->owner = &owner;
  running->stack.push_back(task.handle);
  task.handle.promise().running = running.get();
  running->root.emplace(std::move(task));
  tasks.push_back(running);
  // Runs up to the first wait before returning. The record is already listed, so `StopAllOf` can
  // reach the task even during this step.
  running->Resume();

  TaskHandle handle;
  handle.task = running;
  return handle;
}

void TaskRunner::StopAllOf(const Component& owner) {
  // Stopped records stay listed until the end of a pass, so a `RunDue` loop that led here keeps
  // its indices.
  for (std::size_t i = 0; i < tasks.size(); ++i)
    if (tasks[i]->owner == &owner) tasks[i]->Stop();
}

void TaskRunner::RunFrameWaits() { RunDue(false); }
void TaskRunner::RunEndOfFrameWaits() { RunDue(true); }

void TaskRunner::RunDue(bool endOfFrame) {
  using Wait = RunningTask::Wait;
  const auto isDue = [endOfFrame](const RunningTask& task) {
    if (endOfFrame || task.wait == Wait::EndOfFrame) return endOfFrame && task.wait == Wait::EndOfFrame;
    // A wait begun in this frame is not over before the next, even `GameSeconds(0)`.
    if (task.since == Time::Frame()) return false;
    return task.wait == Wait::Frame || (task.wait == Wait::GameTime ? GameNow() : RealNow()) + kTolerance >= task.until;
  };
  // Tasks started on the way have had their step.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
    if (RunningTask& task = *tasks[i]; !task.ended && isDue(task)) task.Resume();
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void TaskRunner::Reset() { tasks.clear(); }

}  // namespace vellmoor
