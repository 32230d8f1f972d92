// The first scene: shows the two logos, then hands over to the init scene behind the loading overlay.
#pragma once

#include "engine/core/Component.h"

namespace vellmoor {

class Image;

/// All its times are real seconds.
class LogoScene : public Component {
 public:
  static constexpr int TURN_INIT = 0;
  static constexpr int TURN_INIT_WAIT = 1;
  static constexpr int TURN_TAVRO_VIEW = 2;
  static constexpr int TURN_NOVAREEF_VIEW = 3;
  static constexpr int TURN_BACK_HIDE = 4;
  static constexpr int TURN_SCENE_CHANGE = 5;
  static constexpr int TURN_INTERVAL = 6;

  void Describe(Fields& fields) override;
  void OnFrame() override;

  int TurnState = TURN_INIT;

 private:
  static Steps<float> ChangeScene();

  /// Goes to a turn whose CalcTime lies that many seconds ahead.
  void ChangeTurn(int turn, float seconds);
  void ShowLogo(Image& logo, int turn);
  void FadeLogo(Image& logo, int nextTurn, float nextSeconds);
  void FadeBack();

  Ref<Image> Back;
  Ref<Image> TavroLogo;     ///< The publisher's.
  Ref<Image> NovareefLogo;  ///< The developer's.
  float LogoDrawWaitTime = 0.5f;
  float LogoViewTime = 1;
  Curve LogoAlphaMotion;
  float BackEndTime = 0.15f;
  float IntervalTime = 0.25f;
  float CalcTime = 0;  ///< When the logo on show appeared, or when the present wait ends.
};

}  // namespace vellmoor
