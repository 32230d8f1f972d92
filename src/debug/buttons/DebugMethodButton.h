// A button of the debug overlay. The scene names its handler in the field `method`.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vellmoor {

class Text;

/// A handler that needs the field or the battle does nothing without it.
class DebugMethodButton : public Component {
 public:
  /// The first text below the button.
  Text* SelfText();
  void SetText(std::string text);
  void OnToggle() { SetToggle(!IsToggle); }
  /// Sets the switch, and the colour that shows it.
  void SetToggle(bool isOn);
  static void ChangeColor(DebugMethodButton& button);

  // Pages (DebugMethodButtonSwitches.cpp)
  void GoFlag();
  void GoField();
  void GoBattle();
  void GoPad();
  void GoEffect();
  void GoSave();
  void GoLoad();
  void GoData();
  void GoItem();
  void GoWeather();
  void GoBeta();
  void GoEvent();
  void GoEnc();
  void GoMap();
  void GoState();
  void GoEnemyAction();

  // Switches (the same file). Each acts on its own button alone.
  void DebugButtonOnOff();
  void FPSOnOff();
  void FPSMode();
  void MainPlayerCollOnOff();
  void EncountCanselOnOff();
  void MessageAutoSkipOnOff();
  void EffectSpeedOnOff();
  void DamageSpeedOnOff();
  void PlayerInvincible();
  void EnemyInvincible();
  void PlayerDeath();
  void EnemyDeath();
  void StateOnOff();
  void StatePlayerButton();
  void StateEnemyButton();
  void ChangeFlag();
  void SetEnemyAction();
  void ItemPlus();
  void ItemMinus();

  // The game's data (DebugMethodButtonData.cpp)
  void SaveButton();
  void LoadButton();
  /// Adds seconds of play time; the gold is not touched.
  void AddGold();
  void AddHeroPoint();
  /// The number is the character times 256, plus a change from -10 to 245.
  void ChangeCharaLevel();
  /// The number -1 stands for every item.
  void ItemButton();
  void SetFontButton();

  // The field and the battle (DebugMethodButtonScenes.cpp)
  void ChangeMap();
  void RunEncount();
  void OnEffect();
  void SetEvent();
  /// The number is a state's or, after those, a buff's and then a debuff's.
  void StateOn();
  void HRP_Critical();
  void HRP_SkillReset();
  void HRP_SetBuf();

  void NonMethod() {}
  // Handlers of features that this game does without.
  void GoFont() {}
  void FrontCollChangeDirCanselOnOff() {}
  void ChangeWeather() {}
  void HRP_Recovary() {}
  void HRP_EncountDisable() {}
  void HRP_ResultAxcel() {}

  void Describe(Fields& fields) override;
  void OnCreate() override;

  bool IsToggle = false;
  /// What it means is the handler's business.
  int SelfNumber = 0;

 private:
  using Handler = void (DebugMethodButton::*)();

  /// Toggles, and returns the new state.
  bool Flip();
  bool Flip(const char* labelWhenOn, const char* labelWhenOff);
  /// The list that this button is an entry of, if it is such a list.
  template <class List>
  List* ParentList() const {
    return GetNode().Find<List>("..");
  }
  static Task LoadButtonBackTitle();

  Handler handler = &DebugMethodButton::NonMethod;
  Ref<Text> selfText;
};

}  // namespace vellmoor
