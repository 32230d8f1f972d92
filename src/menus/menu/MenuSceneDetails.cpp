// The detailed settings: four sliders and six rows of choices, each taking effect as it changes.
#include <algorithm>

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "menus/MenuSupport.h"
#include "menus/menu/MSH.h"
#include "menus/menu/MenuScene.h"

namespace vellmoor {

using namespace menus;

namespace {

// Shows the stored settings on sliders and lit buttons, then handles one frame at a time, writing
// changes straight back. The key focus counts the sliders first and the rows of choices after
// them, so a row number less MSH::HK_D_CONFIG_BUTTON is the kind of setting. A row is either
// closed, when the stick moves between rows, or open, when it changes the value. Taps bypass the
// focus and go directly to the setting.
constexpr eUIKind kPage = eUIKind::Canvas_Menu_DeepConfig;
/// The choices of a row that switches something.
constexpr int kOn = 0, kOff = 1;
/// A slider's knob swells while the stick moves it.
constexpr float kHeldKnobScale = 1.3f;

Node& Rows() { return Part(Panel(kPage), MSH::DC_CONTENT_PATH); }

void UseKeys(bool isOn) {
  // An open row calls this in every frame, so the focus is set up again only when the state really
  // changes, and then returns to this setting's row.
  if (isOn != Keys().IsCheckEnable()) {
    Keys().InitGroup();
    Keys().IsProc = isOn;
    Keys().SetGroup(eHardKeyButtonKind::Menu_DConfig_Sel, MSH::HK_D_HK);
  }
  Keys().IsProc = isOn;
}

}  // namespace

void MenuScene::ChangeDeepConfig() {
  ChangePage(MSH::TURN_DEEP_CONFIG, eUIKind::Canvas_Menu_Config, kPage);
  // In the order of the focus rows, since the same index later picks the slider to move.
  const std::pair<const char*, float> stored[] = {{MSH::CONFIG_BGM_SLIDER_PATH, Data().SysBgmVol()},
                                                  {MSH::CONFIG_SE_SLIDER_PATH, Data().SysSeVol()},
                                                  {MSH::DC_MAP_ALPHA, Data().SysMapAlpha()},
                                                  {MSH::DC_PAD_ALPHA, Data().SysPadAlpha()}};
  for (int row = 0; row < MSH::HK_D_CONFIG_BUTTON; ++row) {
    sliders[row] = &Part<Slider>(Panel(kPage), stored[row].first);
    // Storing the value again would round it down.
    sliders[row]->SetValueWithoutNotify(stored[row].second);
    // The back button can leave the page while a slider is held, which skips the step that shrinks
    // its knob.
    sliders[row]->handle->scale = Vec2(1);
  }
  for (int kind = 0; kind < MSH::DC_KIND_COUNT; ++kind) SetButtonLight(kind, GetDeepConfigSelNumber(kind));

  const bool hasController = Keys().IsCheckHardKeyDevice();
  HKButtonImg.at(0)->GetNode().Parent()->Parent()->SetActive(hasController);
  // The hidden row still counts as a child, so it is taken off: ten rows at a pitch of 90 make 900
  // with a controller and 810 without.
  Rows().sizeDelta.y = DCContentSize() * static_cast<float>(Rows().ChildCount() - (hasController ? 0 : 1));
  Rows().position.y = 0;
  Keys().InitGroupButton();
  Keys().SetGroup(eHardKeyButtonKind::Menu_DConfig_Sel, MSH::HK_D_BGM);
}

void MenuScene::ChangeDeepConfigToConfig() {
  ChangePage(MSH::TURN_CONFIG, kPage, eUIKind::Canvas_Menu_Config);
  FocusConfigRow(MSH::HK_CONFIG_DEEP);
}

// The distance from one row's top to the next: a cell of 80 with a spacing of 10 gives 90.
float MenuScene::DCContentSize() {
  const GridLayout& grid = Part<GridLayout>(Rows(), ".");
  return grid.cellSize.y + grid.spacing.y;
}

const MenuScene::ImageList* MenuScene::GetDeepConfigButtonImg(int kind) const {
  // Indexed by the DC_KIND_ numbers, so the order here must match them.
  const std::array rows = {&PadSizeButtonImg,  &FPSModeButtonImg, &DirTimeButtonImg,
                           &TalkTimeButtonImg, &FCMButtonImg,     &HKButtonImg};
  return MasterTables::HasRow(rows, kind) ? rows[kind] : nullptr;
}

// Gives the button to light. A switch that is on gives 0 and one that is off gives 1; an unknown
// kind gives -1, which lights none.
int MenuScene::GetDeepConfigSelNumber(int kind) {
  switch (kind) {
    case MSH::DC_KIND_PAD_SIZE: return Data().SysPadSize();
    case MSH::DC_KIND_FPS_MODE: return Data().SysFpsLow() ? kOn : kOff;
    case MSH::DC_KIND_CHANGE_DIR: return Data().SysDirTime();
    case MSH::DC_KIND_BT_TALK: return Data().SysTalkTime();
    case MSH::DC_KIND_FCM: return Data().SysFCM() ? kOn : kOff;
    case MSH::DC_KIND_HK: return Keys().IsCheckEnable() ? kOn : kOff;
    default: return -1;
  }
}

void MenuScene::SetButtonLight(int kind, int choice) {
  const ImageList* images = GetDeepConfigButtonImg(kind);
  for (int i = 0; images && i < std::ssize(*images); ++i) {
    (*images)[i]->color = i == choice ? ButtonSelectLight : ButtonOtherLight;
  }
}

void MenuScene::ApplyDeepConfig(int kind, int choice) {
  // A negative choice means that no button is chosen, and the setting stays as it is.
  if (choice < 0) return;
  SetButtonLight(kind, choice);
  switch (kind) {
    case MSH::DC_KIND_PAD_SIZE: return Data().SetSysPadSize(choice);
    // The update call follows the store, so that it finds the new value.
    case MSH::DC_KIND_FPS_MODE: Data().SetSysFpsLow(choice == kOn); return Data().UpdateFpsLow();
    case MSH::DC_KIND_CHANGE_DIR: return Data().SetSysDirTime(choice);
    case MSH::DC_KIND_BT_TALK: return Data().SetSysTalkTime(choice);
    case MSH::DC_KIND_FCM: Data().SetSysFCM(choice == kOn); return Data().UpdateSysFCM();
    case MSH::DC_KIND_HK: return UseKeys(choice == kOn);
  }
}

void MenuScene::TurnDeepConfig() {
  const bool isBackTapped = Ui().GetButtonEventUnique() == eButtonUniquType::Back;
  // The back button leaves even from an open row, while key B then just closes the row.
  if (isBackTapped || (!Keys().GetGroupImageSelect() && PressedB())) return ChangeDeepConfigToConfig();
  if (const int tapped = Ui().GetButtonEventSelect(); tapped >= 0) {
    // An open row applies its focused choice in every frame, which would undo the tap.
    if (Keys().GetGroupImageSelect()) OpenDeepConfigRow(false);
    // The button group of a tap is the kind of setting, so the tapped row need not have the focus.
    ApplyDeepConfig(Ui().ButtonGroup, tapped);
  } else if (Keys().GetGroupImageSelect()) {
    TurnDeepConfigOpenRow();
  } else {
    TurnDeepConfigRows();
  }
}

void MenuScene::TurnDeepConfigRows() {
  if (PressedA()) return OpenDeepConfigRow(true);
  const int before = Keys().GetGroupImageNumber();
  MoveFocus(kImages, 0, 1);
  // Scrolling also stops the view's own movement, so it is left alone while the focus stays put.
  if (Keys().GetGroupImageNumber() != before) ScrollToFocusedRow();
}

void MenuScene::OpenDeepConfigRow(bool isOpen) {
  const int row = Keys().GetGroupImageNumber();
  // Negative for a slider. Were the sliders rows 0 to 3, row 6 would be kind 2.
  const int kind = row - MSH::HK_D_CONFIG_BUTTON;
  Keys().SetGroupImageSelect(isOpen);
  if (MasterTables::HasRow(sliders, row)) {
    sliders[row]->handle->scale = Vec2(isOpen ? kHeldKnobScale : 1);
  } else if (isOpen && kind >= 0) {
    // Focus starts on the present choice, because the open row applies whatever is focused; any
    // other start would change the setting just by opening.
    Keys().SetGroup(NthGroup(eHardKeyButtonKind::Menu_DConfig_PadSize, kind), GetDeepConfigSelNumber(kind));
  } else {
    Keys().InitGroupButton();
  }
}

void MenuScene::TurnDeepConfigOpenRow() {
  // Closing keeps what has been applied; B does not bring back the earlier value.
  if (PressedA() || PressedB()) return OpenDeepConfigRow(false);
  const int row = Keys().GetGroupImageNumber();
  if (MasterTables::HasRow(sliders, row)) {
    Keys().CreateAxisVector();
    sliders[row]->SetValue(sliders[row]->GetValue() + Keys().GetAxisVector().x * Keys().SliderSpeedRate);
  } else {
    MoveFocus(kButtons, 1, 0);
    ApplyDeepConfig(row - MSH::HK_D_CONFIG_BUTTON, Keys().GetGroupButtonSelNumber());
  }
}

/// Scrolls by whole rows. Of a row that is higher than the view, the top is shown.
void MenuScene::ScrollToFocusedRow() {
  const int row = Keys().GetGroupImageNumber();
  const float pitch = DCContentSize();
  // Without a focused row there is nothing to show, and a pitch of 0 could not be counted in rows.
  if (row < 0 || pitch <= 0) return;
  const float view = Rows().Parent()->Size().y;
  const float top = pitch * static_cast<float>(row);
  float& scrolled = Rows().position.y;
  // Moves down if the row's bottom lies below the view. For row 5 with a pitch of 100, a view of
  // 350 and no scrolling yet, 250 is out of sight.
  scrolled += WholePitches(top + pitch - view - scrolled, pitch);
  // Works from the position just changed and comes second, so the row's top wins when both edges
  // cannot fit.
  scrolled -= WholePitches(scrolled - top, pitch);
  // Content of 1000 in a view of 350 scrolls from 0 to 650. The inner maximum keeps the upper
  // bound from falling below 0, which std::clamp requires.
  scrolled = std::clamp(scrolled, 0.0f, std::max(Rows().Size().y - view, 0.0f));
  Part<ScrollView>(Panel(kPage), MSH::DC_SCROLL_VIEW_PATH).StopMovement();
}

}  // namespace vellmoor
