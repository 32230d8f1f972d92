/*
 * Coroutines that run a callback after a delay, or feed one new values frame by frame for a shake
 * or a fade. They hold no state outside their own frame and touch no node: the callback applies
 * the value. Shakes and fades follow game time and finish with an exact resting value.
 */
#include "framework/util/Util.h"

#include "engine/core/Time.h"

namespace vellmoor {

namespace {

/// One cycle of offsets for each level from 1 on.
constexpr Vec2 shakeList[][4] = {
    {{1, -1}, {-1, 0}, {0, 0}, {0, -1}},
    {{2, -2}, {-2, 0}, {0, 0}, {0, -2}},
    {{4, -4}, {-4, 0}, {0, 0}, {0, -4}},
};

}  // namespace

// A count of zero or less runs the action without waiting.
Task Util::DelayMethodFrame(int delayFrame, std::function<void()> action) {
  for (int frame = 0; frame < delayFrame; ++frame) co_await NextFrame();
  if (action) action();
}

Task Util::DelayMethodTime(float delayTime, std::function<void()> action, bool isRealTime) {
  if (isRealTime) {
    co_await RealSeconds(delayTime);
  } else {
    co_await GameSeconds(delayTime);
  }
  if (action) action();
}

Task Util::ShakeProc(int level, float time, Vec2 initPos, PositionAction action) {
  return MultiShakeProc(level, time, {initPos}, {std::move(action)});
}

Task Util::MultiShakeProc(int level, float time, std::vector<Vec2> initPos, std::vector<PositionAction> actions) {
  // Levels count from 1, so level 2 uses shakeList[1]; a level outside the table ends the task
  // without a call.
  if (level <= 0 || level > std::ssize(shakeList)) co_return;
  const auto& cycle = shakeList[level - 1];
  const auto report = [&](Vec2 offset) {
    // Positions and actions are paired by index, and those left over in the longer list are
    // ignored.
    for (std::size_t i = 0; i < std::min(initPos.size(), actions.size()); ++i) {
      actions[i](initPos[i].x + offset.x, initPos[i].y + offset.y);
    }
  };
  const float end = Time::Game() + time;
  for (std::size_t step = 0; Time::Game() <= end; ++step) {
    report(cycle[step % std::size(cycle)]);
    co_await EndOfFrame();
  }
  // A zero offset puts each target back on its initial position.
  report({});
}

Task Util::FadeProc(float time, float nowAlpha, float targetAlpha, std::function<void(float)> action) {
  // With equal alphas the action is not called at all, so the caller must already show that value.
  if (nowAlpha == targetAlpha) co_return;
  const float start = Time::Game();
  // A time of zero or less skips the loop, and so the division by time, and goes straight to the
  // target.
  while (time > 0 && Time::Game() <= start + time) {
    action(Lerp(nowAlpha, targetAlpha, Progress(Time::Game() - start, time)));
    co_await EndOfFrame();
  }
  action(targetAlpha);
}

}  // namespace vellmoor
