/*
 * Plays two logos in turn as a state machine on real time, then fades the backdrop and starts the
 * load of the init scene. OnFrame picks the work by TurnState, and CalcTime carries the timing
 * between turns: the end of a wait, or the start of a logo. The turn numbers do not give the
 * order, since TURN_INTERVAL (6) runs between the two logo turns (2 and 3).
 */
#include "framework/startup/LogoScene.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"

namespace vellmoor {

void LogoScene::Describe(Fields& fields) {
  fields("Back", Back);
  fields("TavroLogo", TavroLogo);
  fields("NovareefLogo", NovareefLogo);
  fields("LogoDrawWaitTime", LogoDrawWaitTime);
  fields("LogoViewTime", LogoViewTime);
  fields("LogoAlphaMotion", LogoAlphaMotion);
  fields("BackEndTime", BackEndTime);
  fields("IntervalTime", IntervalTime);
}

void LogoScene::OnFrame() {
  switch (TurnState) {
    case TURN_INIT: return ChangeTurn(TURN_INIT_WAIT, LogoDrawWaitTime);
    case TURN_INIT_WAIT:
      if (Time::Real() >= CalcTime) ShowLogo(*TavroLogo, TURN_TAVRO_VIEW);
      return;
    case TURN_TAVRO_VIEW: return FadeLogo(*TavroLogo, TURN_INTERVAL, IntervalTime);
    case TURN_INTERVAL:
      if (Time::Real() > CalcTime) ShowLogo(*NovareefLogo, TURN_NOVAREEF_VIEW);
      return;
    case TURN_NOVAREEF_VIEW: return FadeLogo(*NovareefLogo, TURN_BACK_HIDE, BackEndTime);
    case TURN_BACK_HIDE: return FadeBack();
  }
}

void LogoScene::ChangeTurn(int turn, float seconds) {
  TurnState = turn;
  CalcTime = Time::Real() + seconds;
}

void LogoScene::ShowLogo(Image& logo, int turn) {
  logo.GetNode().SetActive(true);
  // Starts transparent, so nothing flashes before the curve is first evaluated. The zero seconds
  // make CalcTime the moment of appearance, from which FadeLogo measures.
  logo.color = Color::White().WithAlpha(0);
  ChangeTurn(turn, 0);
}

void LogoScene::FadeLogo(Image& logo, int nextTurn, float nextSeconds) {
  const float elapsed = Time::Real() - CalcTime;
  logo.color = Color::White().WithAlpha(LogoAlphaMotion.Evaluate(Progress(elapsed, LogoViewTime)));
  // Tested after drawing, so the end of the curve is shown before the logo is hidden.
  if (elapsed <= LogoViewTime) return;
  logo.GetNode().SetActive(false);
  ChangeTurn(nextTurn, nextSeconds);
}

void LogoScene::FadeBack() {
  // The time left runs from BackEndTime down to zero, so the alpha falls. This relies on FadeLogo
  // having entered the turn with the same BackEndTime.
  Back->color = Color::White().WithAlpha(Progress(CalcTime - Time::Real(), BackEndTime));
  if (Time::Real() <= CalcTime) return;
  Back->GetNode().SetActive(false);
  // OnFrame has no case for this turn, so the job below is started once.
  TurnState = TURN_SCENE_CHANGE;
  // The overlay stays up: the init scene starts its own job at once.
  LoadingManager* overlay = LoadingManager::Instance();
  overlay->InitAction(false, true);
  overlay->SetAction(ChangeScene, 1);
  overlay->LoadStart();
}

Steps<float> LogoScene::ChangeScene() {
  for (auto load = SceneChangeManager::ChangeSceneAsync_2(eSceneName::InitScene); load.Next();) {
    // Scaled down so that the bar stops short of full: a load reported as half done yields 0.45.
    // The static load is used, so the gate flag is not touched.
    co_yield load.Current() * SceneChangeManager::HELD_PROGRESS;
  }
}

}  // namespace vellmoor
