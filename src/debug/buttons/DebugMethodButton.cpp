/*
 * Binds a button in the scene to a member function picked by name, and keeps the on/off state that
 * the switches share. While the fields are read, the name is looked up in a table and stored as a
 * pointer to member; on creation a click listener is added that calls whatever the pointer holds
 * at the moment of the press. Switch handlers then use Flip to change the state, the colour and,
 * if wanted, the label in one step, and take the result as the new setting.
 */
#include "debug/buttons/DebugMethodButton.h"

#include "debug/DebugSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vellmoor {

void DebugMethodButton::Describe(Fields& fields) {
  using B = DebugMethodButton;
  // Built once, on the first call, and shared by the buttons. A scene can name a handler only if
  // it has a row here; an unknown name ends in Fail.
  static const std::map<std::string_view, Handler> kHandlers{
      {"GoFlag", &B::GoFlag},
      {"GoField", &B::GoField},
      {"GoBattle", &B::GoBattle},
      {"GoPad", &B::GoPad},
      {"GoEffect", &B::GoEffect},
      {"GoSave", &B::GoSave},
      {"GoLoad", &B::GoLoad},
      {"GoData", &B::GoData},
      {"GoItem", &B::GoItem},
      {"GoWeather", &B::GoWeather},
      {"GoBeta", &B::GoBeta},
      {"GoEvent", &B::GoEvent},
      {"GoEnc", &B::GoEnc},
      {"GoMap", &B::GoMap},
      {"GoState", &B::GoState},
      {"GoEnemyAction", &B::GoEnemyAction},
      {"DebugButtonOnOff", &B::DebugButtonOnOff},
      {"FPSOnOff", &B::FPSOnOff},
      {"FPSMode", &B::FPSMode},
      {"MainPlayerCollOnOff", &B::MainPlayerCollOnOff},
      {"EncountCanselOnOff", &B::EncountCanselOnOff},
      {"MessageAutoSkipOnOff", &B::MessageAutoSkipOnOff},
      {"EffectSpeedOnOff", &B::EffectSpeedOnOff},
      {"DamageSpeedOnOff", &B::DamageSpeedOnOff},
      {"PlayerInvincible", &B::PlayerInvincible},
      {"EnemyInvincible", &B::EnemyInvincible},
      {"PlayerDeath", &B::PlayerDeath},
      {"EnemyDeath", &B::EnemyDeath},
      {"StateOnOff", &B::StateOnOff},
      {"StatePlayerButton", &B::StatePlayerButton},
      {"StateEnemyButton", &B::StateEnemyButton},
      {"ChangeFlag", &B::ChangeFlag},
      {"SetEnemyAction", &B::SetEnemyAction},
      {"ItemPlus", &B::ItemPlus},
      {"ItemMinus", &B::ItemMinus},
      {"SaveButton", &B::SaveButton},
      {"LoadButton", &B::LoadButton},
      {"AddGold", &B::AddGold},
      {"AddHeroPoint", &B::AddHeroPoint},
      {"ChangeCharaLevel", &B::ChangeCharaLevel},
      {"ItemButton", &B::ItemButton},
      {"SetFontButton", &B::SetFontButton},
      {"ChangeMap", &B::ChangeMap},
      {"RunEncount", &B::RunEncount},
      {"OnEffect", &B::OnEffect},
      {"SetEvent", &B::SetEvent},
      {"StateOn", &B::StateOn},
      {"HRP_Critical", &B::HRP_Critical},
      {"HRP_SkillReset", &B::HRP_SkillReset},
      {"HRP_SetBuf", &B::HRP_SetBuf},
      {"NonMethod", &B::NonMethod},
      {"GoFont", &B::GoFont},
      {"FrontCollChangeDirCanselOnOff", &B::FrontCollChangeDirCanselOnOff},
      {"ChangeWeather", &B::ChangeWeather},
      {"HRP_Recovary", &B::HRP_Recovary},
      {"HRP_EncountDisable", &B::HRP_EncountDisable},
      {"HRP_ResultAxcel", &B::HRP_ResultAxcel},
  };
  // Without the field, handler keeps NonMethod, so a press does nothing.
  debug_support::ReadMethod(fields, kHandlers, handler);
  fields("SelfNumber", SelfNumber);
}

void DebugMethodButton::OnCreate() {
  if (auto* button = GetComponent<Button>()) button->onClick.Add([this] { (this->*handler)(); });
}

Text* DebugMethodButton::SelfText() {
  if (!selfText) selfText = GetNode().GetComponentInChildren<Text>(true);
  return selfText;
}

void DebugMethodButton::SetText(std::string text) {
  if (Text* label = SelfText()) label->text = std::move(text);
}

// Does not run the handler, so a list can show a stored state on its entry without changing that
// state.
void DebugMethodButton::SetToggle(bool isOn) {
  IsToggle = isOn;
  ChangeColor(*this);
}

void DebugMethodButton::ChangeColor(DebugMethodButton& button) {
  // The colour comes from the given button's own IsToggle, which lets GoEnemyAction repaint
  // buttons other than the one pressed.
  if (auto* image = button.GetComponent<Image>()) image->color = DebugController::GetButtonColor(button.IsToggle);
}

bool DebugMethodButton::Flip() {
  OnToggle();
  return IsToggle;
}

bool DebugMethodButton::Flip(const char* labelWhenOn, const char* labelWhenOff) {
  // Flip runs first, so the label names the state after the press. Until the first press the text
  // is whatever was there before.
  SetText(Flip() ? labelWhenOn : labelWhenOff);
  return IsToggle;
}

}  // namespace vellmoor
