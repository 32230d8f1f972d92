#include "framework/fade/FadeController.h"

#include "engine/core/Time.h"
#include "framework/fade/FadeSetting.h"

namespace vellmoor {

namespace {

/// A fade up to this long may repeat the last one's direction.
constexpr float kLongestRepeat = 0.5f;
/// Above this range the screen counts as covered.
constexpr float kCoveredRange = 0.1f;

}  // namespace

BaseFadeSetting* FadeController::Fade() const { return GetComponent<BaseFadeSetting>(); }

void FadeController::SetFadeColor(Color color) {
  if (BaseFadeSetting* fade = Fade()) fade->SetFadeColor(color);
}

bool FadeController::IsCheckNowFade(bool isFadeOut) const {
  return IsFadeRun || (isFadeOut && !IsTouchEnable && FadeRane > kCoveredRange);
}

std::optional<TaskHandle> FadeController::Request(bool isFadeIn, float time, std::function<void()> onEnd) {
  IsTouchEnable = false;
  if (time > kLongestRepeat && (isFadeIn ? IsFadeInRun : IsFadeOutRun)) return std::nullopt;
  StopAllTasks();
  return StartTask(Run(isFadeIn, time, std::move(onEnd)));
}

Task FadeController::Run(bool isFadeIn, float time, std::function<void()> onEnd) {
  IsFadeRun = true;
  IsFadeInRun = isFadeIn;
  IsFadeOutRun = !isFadeIn;
  for (const float end = Time::Game() + time; Time::Game() < end;) {
    const float left = Progress(end - Time::Game(), time);
    Apply(isFadeIn ? 1 - left : left);
    co_await EndOfFrame();
  }
  Apply(isFadeIn ? 1 : 0);
  // Cleared first, since the action may start the next fade.
  IsFadeRun = false;
  if (onEnd) onEnd();
}

void FadeController::Apply(float range) {
  FadeRane = range;
  if (BaseFadeSetting* fade = Fade()) fade->SetRange(range);
}

}  // namespace vellmoor
