// The title screen, which starts, continues or restarts a game.
#pragma once

#include <string>

#include "framework/scene/BaseScene.h"
#include "framework/ui/eUIKind.h"

namespace vellmoor {

class TavroNews;
class TextInput;

class TitleScene : public BaseScene {
 public:
  static constexpr int EX_INT_LEN = 2, EX_FLOAT_LEN = 2, EX_STR_LEN = 0, EX_IS_LEN = 6;
  enum IntSlot { I_TURN_STATE, I_INPUT_BUTTON };
  /// Moments on the real clock.
  enum FloatSlot { F_LOAD_AFTER_FADE_WAIT, F_TOUCH_SCREEN_FADE_TIME };
  enum FlagSlot { IS_INIT_SET, IS_LOAD_AFTER_FADE_WAIT, IS_LOAD_START, IS_TOUCH_SCREEN, IS_NEW_GAME_CHECK_AGAIN };

  TitleScene() : BaseScene(eSceneKind::Title) {}

  /// Puts the title on its touch prompt; with `isInit`, also starts the music and the fade from black.
  void LoadAfterInitSetting(bool isInit);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  float LoadAfterFadeWait = 0.5f;
  float LoadAfterFadeOutTime = 0.35f;
  /// One blink of the touch prompt, and its opacity through that blink.
  float TouchScreenFadeTime = 1;
  Curve TouchScreenCurve;
  Ref<TextInput> NameField;

 private:
  /// The publisher's pages on the social network.
  struct SocialPages {
    std::string japanese, international;
    void Describe(Fields& fields);
  };

  bool WaitForOpeningFade();
  void TurnTop();
  void TurnTouchScreen();
  void TurnNewGameCheck();
  void TurnNameInput();
  void TurnNameCheck();
  void TurnNewGamePlus();
  void TurnExitCheck();

  void StartChosenGame();
  void OpenSocialPage();
  void AskNewGame(int textId);
  void InitNameInput();
  void BackToTop(eUIKind window, int focus);
  void LoadData();
  /// The loading job that starts the game. It outlives the title.
  static Steps<float> ChangeFieldScene(Ref<TitleScene> title);
  void NewsDestroy();

  std::shared_ptr<SocialPages> socialPages;
  Ref<TavroNews> m_tavro_news;
};

}  // namespace vellmoor
