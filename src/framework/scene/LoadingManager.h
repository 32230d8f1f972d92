// The loading overlay, which runs every long job: start-up, scene and map changes, the language switch.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class CanvasGroup;
class Text;

/// To run a job: InitAction, SetAction, LoadStart. All timing is on the real-time clock.
///
/// The job is stepped once a frame. It yields the finished fraction of its current step, or NO_FRACTION, and adds 1
/// to NowProcCount for each finished step. It may outlive the scene that made it, so it holds copies and Refs only.
class LoadingManager : public SingletonComponent<LoadingManager> {
 public:
  /// Called once, after the fade-in, and kept until its job has ended.
  using JobFactory = std::function<Steps<float>()>;

  static constexpr float NO_FRACTION = -1;
  static constexpr int TEXT_COUTN_MAX = 2;

  /// With `isAfterHideCansel` the overlay stays up for the next job.
  void InitAction(bool isLoadBarView, bool isAfterHideCansel);
  void SetAction(JobFactory job, int stepCount);
  /// Starts the job, after any that is under way. Unless both are -1, the text gains "now/max".
  void LoadStart(int now = -1, int max = -1);

  /// For jobs, after a step: `co_yield overlay->FinishStep();`.
  float FinishStep() {
    ++NowProcCount;
    return NO_FRACTION;
  }

  /// The dots are cycling.
  bool IsSetTextProc() const { return static_cast<bool>(dots); }
  float FadeInTime() const { return isDebugSkip ? 0 : fadeInTime; }
  float FadeOutTime() const { return isDebugSkip ? 0 : fadeOutTime; }
  /// The size of the bar's fill at that rate; also sets the percentage text.
  Vec2 GetBarSize(float rate);
  void SetLoadBarText(int percent);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  bool isDebugSkip = false;
  bool IsNowLoading = false;
  bool IsHideCansel = false;  ///< The overlay stayed up after the last job.

  // The job under way. Preparing the next one leaves these alone.
  bool isLoadBarView = true;
  bool IsAfterHideCansel = false;
  int ProcCount = 0;
  int NowProcCount = 0;

 private:
  struct Request {
    JobFactory action;
    int stepCount = 0;
    bool isLoadBarView = true;
    bool isAfterHideCansel = false;
    std::string counterText;
  };

  Task RunRequests();
  void Show(const Request& request);
  Task FadeTo(float alpha, float seconds);
  Task RunJob(JobFactory action);
  void SetBar(float rate);
  Task AnimateDots();
  void ShowLoadText();

  float fadeInTime = 0.3f;
  float fadeOutTime = 0.3f;
  float LoadTextAnimetionTime = 0.25f;
  Ref<Node> UICtrl;
  Ref<CanvasGroup> UIGroup;
  Ref<Text> LoadText;
  Ref<Node> BarBackRect;
  Ref<Node> BarFrontImage;
  Ref<Node> BarMaskRect;
  Ref<Text> LoadBarText;

  Request prepared;
  std::deque<Request> waiting;
  std::string SetDefText;
  std::string g_load_point_text = ".";
  int SetTextCount = 0;
  TaskHandle dots;
};

}  // namespace vellmoor
