// The settings page, with its language window and the question before returning to the title.
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayout.h"
#include "framework/locale/LocaleManager.h"
#include "framework/widgets/ButtonController.h"
#include "menus/MenuSupport.h"
#include "menus/menu/MSH.h"
#include "menus/menu/MenuScene.h"
#include "platform/BuildTime.h"
#include "platform/TavroEula.h"
#include "platform/TavroOtoiawase.h"

namespace vellmoor {

using namespace menus;

namespace {

constexpr eUIKind kPage = eUIKind::Canvas_Menu_Config;
constexpr const char* kLanguageListPath = "LanguageSelect/Window/Languages";

// Hides the languages that are not on offer and fits the window to the buttons that remain,
// counting one row for each.
void ListOfferedLanguages(Node& list) {
  const GridLayout& grid = *list.GetComponent<GridLayout>();
  // Starts one gap below zero because n rows have only n - 1 gaps. Three rows of 80 with gaps of
  // 10 give -10 + 3 × 90 = 260.
  float height = -grid.spacing.y;
  for (Node* button : list.Children()) {
    const auto language = static_cast<eLocaleLanguage>(button->GetComponent<ButtonController>()->selectNumber);
    // The check answers with a language, and only getting the same one back means that it is
    // offered.
    button->SetActive(LocaleManager::Instance()->CheckCanUseLanguage(language) == language);
    if (button->IsActiveSelf()) height += grid.cellSize.y + grid.spacing.y;
  }
  // Changing the window by the difference keeps the room it has around the list. If the list is
  // 350 high and needs 260, the window shrinks by 90.
  list.Parent()->sizeDelta.y += height - list.Size().y;
}

int ChangeQuestionOf(eLocaleLanguage language) {
  switch (language) {
    case eLocaleLanguage::JP: return LocaleTextNames::LAN_JPN_CHECK_ID;
    case eLocaleLanguage::CN: return LocaleTextNames::LAN_CN_CHECK_ID;
    case eLocaleLanguage::TW: return LocaleTextNames::LAN_TW_CHECK_ID;
    default: return LocaleTextNames::LAN_EN_CHECK_ID;
  }
}

// Turns key input into a button, or hands back the tapped one when no key has chosen anything. The
// button focus follows the row focus, so that A presses the button of the highlighted row.
eButtonUniquType ReadPageKeys(eButtonUniquType tapped) {
  // While a row is held, A and B only release it. Returning here keeps B from also leaving the
  // page.
  if (Keys().GetGroupImageSelect()) {
    if (PressedA() || PressedB()) Keys().SetGroupImageSelect(false);
    return tapped;
  }
  if (PressedB()) return eButtonUniquType::Back;
  const int before = Keys().GetGroupImageNumber();
  if (PressedA()) {
    // A negative number means that the focus is on a part of the page without a numbered button,
    // so A takes hold of it instead of pressing something.
    if (before < 0) {
      Keys().SetGroupImageSelect(true);
      return tapped;
    }
    SaveFocus();
    return Keys().GetGroupButtonType();
  }
  MoveFocus(kImages, 0, 1);
  if (const int row = Keys().GetGroupImageNumber(); row >= 0) {
    Keys().SetGroup(eHardKeyButtonKind::Menu_Config_Button, row);
  } else if (before >= 0) {
    // Clears the button focus on moving off the numbered rows, or A could still refer to the
    // button that was left behind.
    Keys().InitGroupButton();
  }
  return tapped;
}

}  // namespace

// The row and its button are separate focus groups and must carry the same index.
void MenuScene::FocusConfigRow(int row) {
  Keys().SetGroup(eHardKeyButtonKind::Menu_Config_Sel, row);
  Keys().SetGroup(eHardKeyButtonKind::Menu_Config_Button, row);
}

void MenuScene::SaveSettings() {
  Data().ProcAutoSave(GDH::AT_SAVE_ANY, SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS, false);
}

void MenuScene::ChangeTopToConfig() {
  ChangePage(MSH::TURN_CONFIG, eUIKind::Canvas_Menu_Top, kPage);
  SetVersion();
  Keys().InitGroupButton();
  FocusConfigRow(MSH::HK_CONFIG_BUTTON);
  isEx[IS_LANGUAGE_SEL] = false;
}

// Settings are saved on the way out, not at each change made on this page.
void MenuScene::ChangeConfigToTop() {
  ChangePage(MSH::TURN_TOP, kPage, eUIKind::Canvas_Menu_Top);
  SaveSettings();
  FocusTopButton(MSH::HK_TOP_BUTTON_CON);
}

void MenuScene::SetVersion() {
  SetLabel(Panel(kPage), MSH::VERSION_PATH,
           isEx[IS_VERSION_TYPE] ? BuildTime() : std::string(MSH::VERSION_TEXT) + Application::Version());
}

void MenuScene::SendMail() {
  if (Time::Real() < exDataf[F_MAIL_WAIT_TIME]) return;
  TavroOtoiawase::Otoiawase(0);
  exDataf[F_MAIL_WAIT_TIME] = Time::Real() + SendMailButonWait;
}

// An open question or window takes the whole turn, so the page beneath it reads no input. The
// title question is tested first, then the language window, whose own confirmation is a second
// step inside it.
void MenuScene::TurnConfig() {
  if (isEx[IS_CHECK_TITLE]) return TurnTitleBackCheck();
  if (isEx[IS_LANGUAGE_SEL]) return isEx[IS_LANGUAGE_CHANGE] ? TurnLanguageCheck() : TurnLanguageSelect();
  switch (ReadPageKeys(Ui().GetButtonEventUnique())) {
    case eButtonUniquType::Back: return ChangeConfigToTop();
    case eButtonUniquType::Menu_TitleBack: return AskTitleBack();
    case eButtonUniquType::Menu_Help: return ChangeConfigToHelp();
    case eButtonUniquType::Menu_DeppSetting: return ChangeDeepConfig();
    case eButtonUniquType::Menu_Otoiawase: return SendMail();
    case eButtonUniquType::Menu_Eula: return TavroEula::ShowPrivacy();
    case eButtonUniquType::Menu_Language: return ShowLanguageSelect(true);
    case eButtonUniquType::Menu_Version: isEx[IS_VERSION_TYPE].flip(); return SetVersion();
    default: break;
  }
}

// --- Returning to the title ---

void MenuScene::AskTitleBack() {
  // From the next turn on, this flag sends TurnConfig to TurnTitleBackCheck until the answer is
  // no.
  isEx[IS_CHECK_TITLE] = true;
  Ui().SetUIChildActive(kPage, MSH::CHECK_TITLE_PATH, true);
  Keys().SetGroup(eHardKeyButtonKind::Menu_Config_TitleBack, 0);
}

void MenuScene::TurnTitleBackCheck() {
  if (isEx[IS_CHANGE_TITLE]) return;  // The keys still work while the overlay fades in, but the answer stands.
  MoveFocus(kButtons, 1, 0);
  const std::optional<bool> answer = ReadYesNo();
  // No answer yet, which is different from the answer no.
  if (!answer) return;
  if (*answer) {
    isEx[IS_CHANGE_TITLE] = true;
  } else {
    isEx[IS_CHECK_TITLE] = false;
    Ui().SetUIChildActive(kPage, MSH::CHECK_TITLE_PATH, false);
    FocusConfigRow(MSH::HK_CONFIG_TITLE_BACK);
  }
}

// --- The language window, which answers to touches only ---

void MenuScene::ShowLanguageSelect(bool isShown) {
  isEx[IS_LANGUAGE_SEL] = isShown;
  if (isShown) ListOfferedLanguages(*Ui().GetUIChildNode(kPage, kLanguageListPath));
  Ui().SetUIChildActive(kPage, MSH::LANGUAGE_SELECT_PATH, isShown);
  // The confirmation is closed both on opening and on closing, so the window starts with the list
  // each time.
  ShowLanguageCheck(false);
}

void MenuScene::ShowLanguageCheck(bool isShown) {
  isEx[IS_LANGUAGE_CHANGE] = isShown;
  Ui().SetUIChildActive(kPage, MSH::LANGUAGE_CHECK_PATH, isShown);
}

void MenuScene::TurnLanguageSelect() {
  if (Ui().GetButtonEventUnique() == eButtonUniquType::Back) return ShowLanguageSelect(false);
  const int language = Ui().GetButtonEventSelect();
  if (language < 0) return;
  // Kept for TurnLanguageCheck, which loads this language only after a yes.
  exData[I_LANGUAGE_INDEX] = language;
  ShowLanguageCheck(true);
  SetLabel(Panel(kPage), MSH::LANGUAGE_CHECK_TEXT_PATH,
           Localized(ChangeQuestionOf(static_cast<eLocaleLanguage>(language))));
}

void MenuScene::TurnLanguageCheck() {
  const std::optional<bool> answer = Ui().IsButtonEventYesNo();
  if (!answer) return;
  if (!*answer) return ShowLanguageCheck(false);
  // The texts may arrive after the menu is gone, hence the checked reference. The window stays
  // open until AfterLanguageChange closes it.
  LocaleManager::Instance()->LoadResourceData(exData[I_LANGUAGE_INDEX], [menu = Ref<MenuScene>(this)] {
    if (menu) menu->AfterLanguageChange();
  });
}

// The chapter texts and the recovery button were built in the previous language, so they are made
// again from the newly loaded texts.
void MenuScene::AfterLanguageChange() {
  ShowLanguageSelect(false);
  UIChapterDataSetting(exData[I_NOW_CH]);
  SetRecovaryItemCount(GetRecovaryItem());
  Data().ProcAutoSave(GDH::AT_SAVE_TITLE_BACK);
}

}  // namespace vellmoor
