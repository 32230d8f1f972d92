// The help selection and its scrolling pages.
#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/locale/LocaleInterface.h"
#include "menus/MenuSupport.h"
#include "menus/menu/MSH.h"
#include "menus/menu/MenuScene.h"

namespace vellmoor {

using namespace menus;

namespace {

// Runs the choice of a help topic and the page that it opens. Choosing stores the page number and
// the focus, then builds the page from its template, puts it into the current language and sizes
// it to its texts. The page scrolls until the player goes back, when the stored focus is restored.
constexpr int kTopicColumns = 2;
constexpr int kFieldPage = 0;
constexpr std::array kPageTitles = {LocaleTextNames::HELP_TITLE_FIELD_ID, LocaleTextNames::HELP_TITLE_MENU_ID,
                                    LocaleTextNames::HELP_TITLE_BTL_ID, LocaleTextNames::HELP_TITLE_STAR_ID,
                                    LocaleTextNames::HELP_TITLE_STORAGE_ID};

/// Puts the page into the current language. Returns the lowest place that this moves anything to, at most 0.
float ApplyLanguage(const Node& page) {
  // The qualified name calls the base class's own version, even where the derived class has one of
  // the same name.
  for (auto* text : page.GetComponentsInChildren<LocaleText>()) text->LocaleInterface::ChangeLocale();
  float lowest = 0;
  for (auto* place : page.GetComponentsInChildren<LocaleRectTransform>()) {
    place->LocaleInterface::ChangeLocale();
    lowest = std::min(lowest, place->GetNode().position.y);
  }
  return lowest;
}

/// Shrinks each text's node round its words; one that wraps keeps its width. Returns how far down the texts reach.
float FitTexts(const std::vector<Text*>& texts, float offset) {
  float depth = 0;
  for (Text* text : texts) {
    Node& node = text->GetNode();
    // Done before the depth is taken, which uses the new height.
    node.SetSize({text->wrap ? node.Size().x : text->PreferredWidth(), text->PreferredHeight()});
    // With an offset of -20, a text at -100 that is 60 high reaches down to 180.
    depth = std::max(depth, std::abs(offset + node.position.y - node.Size().y));
  }
  return depth;
}

}  // namespace

void MenuScene::ChangeConfigToHelp() {
  exData[I_TURN_STATE] = MSH::TURN_HELP_SELECT;
  // The settings page is not switched off here, so the way back just hides the selection.
  Ui().SetUIActive(eUIKind::Canvas_HelpSelect, true);
  Ui().SetUIChildActive(eUIKind::Canvas_HelpSelect, MSH::HELP_PERMIT_PATH, false);
  Keys().SetGroup(eHardKeyButtonKind::Menu_Config_Help, 0);
}

void MenuScene::TurnHelpSelect() {
  if (Ui().GetButtonEventUnique() == eButtonUniquType::Back || PressedB()) {
    exData[I_TURN_STATE] = MSH::TURN_CONFIG;
    Ui().SetUIActive(eUIKind::Canvas_HelpSelect, false);
    return FocusConfigRow(MSH::HK_CONFIG_HELP);
  }
  int page = Ui().GetButtonEventSelect();
  // Moves before A is read, so a press in the same frame takes the newly focused topic.
  MoveFocus(kButtons, 1, kTopicColumns);
  if (PressedA()) page = Keys().GetGroupButtonSelNumber();
  // Turns away -1, for no choice, and topics without a page; loading relies on this when it
  // indexes the templates.
  if (!MasterTables::HasRow(HelpPageContent, page)) return;
  Keys().SetGroupSave(kButtons);
  exData[I_HELP_PAGE] = page;
  ChangePage(MSH::TURN_HELP_PAGE, eUIKind::Canvas_HelpSelect, eUIKind::Canvas_HelpPage);
  LoadHelpPage();
}

void MenuScene::LoadHelpPage() {
  const int page = exData[I_HELP_PAGE];
  const Node& window = Part(Panel(eUIKind::Canvas_HelpPage), "Window");
  Node& viewport = Part(window, "ScrollView/Viewport");
  // The previous page stays in the viewport until the next one is loaded.
  DestroyChildren(viewport);
  SetLabel(window, "Title", MasterTables::HasRow(kPageTitles, page) ? Localized(kPageTitles[page]) : "");

  HelpContent = HelpPageContent[page].Instantiate(&viewport);
  const std::vector<Text*> texts = HelpContent->GetComponentsInChildren<Text>();
  if (page == kFieldPage) Part(*HelpContent, MSH::HELP_FIELD_CAMERA).SetActive(false);
  // The language is applied before the texts are measured, since both words and places may change
  // with it.
  HelpContent->sizeDelta.y = FitTexts(texts, ApplyLanguage(*HelpContent));

  ScrollView& view = Part<ScrollView>(window, "ScrollView");
  // The view must be given the new node, as the one it scrolled before has been destroyed.
  view.content = HelpContent;
  view.StopMovement();
}

void MenuScene::TurnHelpPage() {
  if (Ui().GetButtonEventUnique() != eButtonUniquType::Back && !PressedB()) return ScrollWithStick(*HelpContent);
  ChangePage(MSH::TURN_HELP_SELECT, eUIKind::Canvas_HelpPage, eUIKind::Canvas_HelpSelect);
  Keys().ResotreGroupSave(kButtons);
}

}  // namespace vellmoor
