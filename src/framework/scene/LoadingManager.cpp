/*
 * Queues loading jobs and runs them one after another behind an overlay with a progress bar and
 * animated text. InitAction and SetAction fill a prepared request, LoadStart moves it to the
 * queue, and RunRequests takes each through showing, fade-in, job and fade-out. IsHideCansel
 * carries over from one job to the next whether the overlay is still up, which skips the fades
 * between them.
 */
#include "framework/scene/LoadingManager.h"

#include <algorithm>

#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/render/Visual.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"

namespace vellmoor {

namespace {

// Keeps a sliver of the bar visible at the very start.
constexpr float kMinBarRate = 0.01f;
constexpr float kPercent = 100;

}  // namespace

void LoadingManager::Describe(Fields& fields) {
  fields("fadeInTime", fadeInTime);
  fields("fadeOutTime", fadeOutTime);
  fields("LoadTextAnimetionTime", LoadTextAnimetionTime);
  fields("isDebugSkip", isDebugSkip);
  fields("UICtrl", UICtrl);
  fields("UIGroup", UIGroup);
  fields("LoadText", LoadText);
  fields("BarBackRect", BarBackRect);
  fields("BarFrontImage", BarFrontImage);
  fields("BarMaskRect", BarMaskRect);
  fields("LoadBarText", LoadBarText);
}

void LoadingManager::OnCreate() {
  CheckInstance();
  UICtrl->SetActive(false);
  SetLoadBarText(0);
}

void LoadingManager::InitAction(bool isLoadBarView, bool isAfterHideCansel) {
  // This replaces the whole prepared request, so it has to come before SetAction, or the job would
  // be lost.
  prepared = {.isLoadBarView = isLoadBarView, .isAfterHideCansel = isAfterHideCansel};
}

void LoadingManager::SetAction(JobFactory job, int stepCount) {
  prepared.action = std::move(job);
  prepared.stepCount = stepCount;
}

void LoadingManager::LoadStart(int now, int max) {
  if (now != -1 || max != -1) prepared.counterText = fmt::format("{}/{}", now, max);
  // The exchange leaves a default request behind, so nothing of this job leaks into the next.
  waiting.push_back(std::exchange(prepared, {}));
  // A loop already under way picks the request up from the queue, so the jobs never overlap.
  if (!IsNowLoading) StartTask(RunRequests());
}

Task LoadingManager::RunRequests() {
  IsNowLoading = true;
  while (!waiting.empty()) {
    // Moved into the coroutine's own frame, because the job may run for many frames while
    // LoadStart changes the queue.
    const Request request = std::move(waiting.front());
    waiting.pop_front();
    Show(request);
    if (!IsHideCansel) co_await FadeTo(1, FadeInTime());
    Visual::isScreenCovered = true;
    if (request.action) co_await RunJob(request.action);
    // What the scene before left behind is scattered among what the new one holds, and would stay counted.
    ReturnFreedMemory();
    SetBar(1);
    // With another job already waiting, the half-made scene between the two is not worth showing.
    IsHideCansel = IsAfterHideCansel || !waiting.empty();
    // If the queue is empty here, the loop ends with the overlay still up and the dots cycling,
    // ready for the next LoadStart.
    if (IsHideCansel) continue;
    co_await FadeTo(0, FadeOutTime());
    UICtrl->SetActive(false);
    dots.Stop();
  }
  IsNowLoading = false;
  Visual::isScreenCovered = false;
}

void LoadingManager::Show(const Request& request) {
  isLoadBarView = request.isLoadBarView;
  IsAfterHideCansel = request.isAfterHideCansel;
  ProcCount = request.stepCount;
  NowProcCount = 0;

  const LocaleManager* locale = LocaleManager::Find();
  // Before a LocaleManager exists, the device's language has to do.
  const eLocaleLanguage language = locale ? locale->m_now_language : LocaleManager::GetDeviceLocale_Static();
  SetDefText = LocaleTextNames::GetLocaleText(LocaleTextNames::UTIL_LOADING_ID, language) + request.counterText;
  g_load_point_text = LocaleTextNames::GetLocaleText(LocaleTextNames::UTIL_LOADING_2_ID, language);
  SetTextCount = 0;
  ShowLoadText();
  // An overlay that stayed up still has its dots running, and a second task would make them
  // advance twice as often.
  if (!IsSetTextProc()) dots = StartTask(AnimateDots());

  UICtrl->SetActive(true);
  if (!IsHideCansel) UIGroup->alpha = 0;
  BarBackRect->SetActive(isLoadBarView);
  BarFrontImage->SetSize(GetBarSize(0));
  // Has to follow GetBarSize, which raises the rate to its minimum and writes that as the
  // percentage.
  SetLoadBarText(0);
}

Task LoadingManager::FadeTo(float alpha, float seconds) {
  const float from = UIGroup->alpha;
  const float start = Time::Real();
  // With 0 seconds the loop is skipped and the alpha is set at once, which is how isDebugSkip
  // removes the fades.
  while (Time::Real() - start < seconds) {
    UIGroup->alpha = Lerp(from, alpha, Progress(Time::Real() - start, seconds));
    co_await NextFrame();
  }
  UIGroup->alpha = alpha;
}

Task LoadingManager::RunJob(JobFactory action) {
  while (!UICtrl->IsActiveInHierarchy() || (isLoadBarView && !BarBackRect->IsActiveInHierarchy())) {
    UICtrl->SetActive(true);
    BarBackRect->SetActive(isLoadBarView);
    co_await NextFrame();
  }
  for (Steps<float> job = action(); job.Next();) {
    // With 2 of 4 steps finished and the third half done, the rate is (0.5 + 2) / 4 = 0.625.
    // NO_FRACTION counts as 0, so it leaves just the finished steps, and a step count of 0 is
    // treated as 1.
    SetBar((std::max(job.Current(), 0.0f) + static_cast<float>(NowProcCount)) /
           static_cast<float>(std::max(ProcCount, 1)));
    co_await NextFrame();
  }
}

void LoadingManager::SetBar(float rate) {
  if (isLoadBarView) BarFrontImage->SetSize(GetBarSize(rate));
}

Vec2 LoadingManager::GetBarSize(float rate) {
  Log::Debug("LOAD_PROC : {} MAX_PROC : {} RATE : {}", NowProcCount, ProcCount, rate);
  rate = std::clamp(rate, kMinBarRate, 1.0f);
  SetLoadBarText(ToInt(rate * kPercent));
  return BarMaskRect->Size() * Vec2(rate, 1);
}

void LoadingManager::SetLoadBarText(int percent) { LoadBarText->text = fmt::format("{} %", percent); }

Task LoadingManager::AnimateDots() {
  while (true) {
    co_await RealSeconds(LoadTextAnimetionTime);
    SetTextCount = SetTextCount < TEXT_COUTN_MAX ? SetTextCount + 1 : 0;
    ShowLoadText();
  }
}

void LoadingManager::ShowLoadText() {
  LoadText->text = SetDefText;
  // The bound is inclusive, so counts 0, 1 and 2 show one, two and three dots.
  for (int dot = 0; dot <= SetTextCount; ++dot) LoadText->text += g_load_point_text;
}

}  // namespace vellmoor
