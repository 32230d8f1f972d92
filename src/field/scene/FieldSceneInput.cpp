// The field turn: the player's buttons, keys and pad, and the two small windows that open from it.
#include <cmath>

#include "engine/ui/Image.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/characters/MainPlayerController.h"
#include "framework/input/TouchManager.h"
#include "framework/pad/VirtualPadController.h"

namespace vellmoor {

using namespace field_support;

namespace {

/// The brightness that shows the pad-mode button as drawn.
constexpr float kFixedPadLight = 0.5f;

/// The latched button, unless a key stands in for one.
eButtonUniquType ReadFieldButton() {
  constexpr std::pair<eHardKeyKind, eButtonUniquType> shortcuts[] = {
      {eHardKeyKind::X, eButtonUniquType::Filed_Item},
      {eHardKeyKind::Start, eButtonUniquType::Filed_Menu},
      {eHardKeyKind::Y, eButtonUniquType::Field_Guide},
      {eHardKeyKind::L, eButtonUniquType::Filed_Minimap_Chapter},
  };
  const eButtonUniquType latched = Ui().GetButtonEventUnique();
  for (auto [key, button] : shortcuts) {
    if (Keys().GetInputKey(key)) return button;
  }
  return latched;
}

/// The stick along its longer axis; zero at rest, and while keys are not in use.
Vec2 StickDirection() {
  Keys().CreateAxisVector();
  const Vec2 stick = Keys().AxisVector;
  return Normalized(std::abs(stick.x) >= std::abs(stick.y) ? Vec2(stick.x, 0) : Vec2(0, stick.y));
}

}  // namespace

void FieldScene::TurnField(bool isEventPlaying) {
  if (isEventPlaying) Ui().InitButton();
  const eButtonUniquType id = ReadFieldButton();
  if (PressFieldButton(id) || ProcTitleBackUI() || WaitsForFreshTouch()) return;
  SteerLeader(id);
  if (isEx[IS_GUIDE]) ProcGuide();
}

/// True when the button has used up the turn.
bool FieldScene::PressFieldButton(eButtonUniquType id) {
  switch (id) {
    case eButtonUniquType::Filed_Menu:
      Characters().SetCharacterMoveStopParty();
      isEx[IS_MENU] = true;
      return true;
    case eButtonUniquType::Filed_Item: return OpenItemList();
    case eButtonUniquType::Filed_Minimap_Chapter: OpenBigMap(); return true;
    case eButtonUniquType::Filed_PadChange:
      ChangePad(!Data().SysPadFixed());
      Data().ProcAutoSaveSystem();
      return true;
    case eButtonUniquType::Field_Guide: ToggleGuide(); return true;
    default: return false;
  }
}

void FieldScene::StopParty() {
  Characters().SetCharacterMoveStopParty();
  Characters().SetMainPlayerMoveDirection({});
}

bool FieldScene::OpenItemList() {
  StopParty();
  exData[I_ITEM_LIST_ID] = -1;
  if (!OnItemList(I_ITEM_LIST_ID, false)) return false;
  exData[I_TURN_STATE] = FSH::TURN_ITEM;
  isEx[IS_ITEM_LIST] = true;
  Ui().SetUIActive(eUIKind::Canvas_Field, false);
  padCtrl->NonFixedPadHide(false, false);
  Ui().SetUIActive(eUIKind::Canvas_Pad, false);
  return true;
}

void FieldScene::TurnItemList() {
  const bool isChosen = SelectItemList(I_ITEM_LIST_ID, false, IsItemCanSelect);
  if (isChosen) {
    OffItemList();
    if (IsItemCanSelect) Data().SetUserSelectItem(exData[I_ITEM_LIST_ID]);
    SetItemButton();
  }
  if (BackItemList() || isChosen) {
    LeaveItemList();
    Ui().SetUIActive(eUIKind::Canvas_Pad, true);
  }
}

void FieldScene::LeaveItemList() {
  // The script that closes the list may already have opened the shop or the rating prompt.
  if (exData[I_TURN_STATE] == FSH::TURN_ITEM) exData[I_TURN_STATE] = FSH::TURN_FIELD;
  isEx[IS_ITEM_LIST] = false;
  Ui().SetUIActive(eUIKind::Canvas_Field, true);
}

/// The back key's question, for players without a controller. True while it has the turn.
bool FieldScene::ProcTitleBackUI() {
  if (Keys().IsCheckEnable()) return false;
  const bool isCancelled = IsCheckCanselProc();
  if (!isEx[IS_TITLE_BACK_UI]) {
    if (isCancelled || !Keys().GetInputKey(eHardKeyKind::B)) return false;
    Keys().SetInputKeyDelay();
    Ui().SetUIActive(eUIKind::Canvas_Field_TitleBack, true);
    isEx[IS_TITLE_BACK_UI] = true;
    StopParty();
    return true;
  }

  if (isCancelled) HideTitleBackUI();
  if (Keys().GetInputKey(eHardKeyKind::B)) {
    Keys().SetInputKeyDelay();
    HideTitleBackUI();
  } else if (const std::optional<bool> isYes = Ui().IsButtonEventYesNo()) {
    isEx[IS_TITLE] = *isYes;
    if (!*isYes) HideTitleBackUI();
  }
  return true;
}

void FieldScene::HideTitleBackUI() {
  isEx[IS_TITLE_BACK_UI] = false;
  Ui().SetUIActive(eUIKind::Canvas_Field_TitleBack, false);
}

/// A thumb still resting on the fixed pad from the last map must not walk the party straight back.
bool FieldScene::WaitsForFreshTouch() {
  if (!isEx[IS_PAD_WAIT]) return false;
  padCtrl->MapChangeWaitSetting();
  mainPlayer->GetComponent<MainPlayerController>()->StopMove();
  Characters().SetMainPlayerMoveDirection({});
  if (!padCtrl->padOption.isFixed || Keys().IsCheckEnable()) {
    isEx[IS_PAD_WAIT] = false;
    return true;
  }
  TouchManager& touch = *TouchManager::Instance();
  const bool hasBegun = touch.GetTouch(TouchManager::eTouchState::Began);
  if (hasBegun || touch.GetTouch(TouchManager::eTouchState::Ended)) isEx[IS_PAD_WAIT] = false;
  return !hasBegun;
}

void FieldScene::SteerLeader(eButtonUniquType id) {
  padCtrl->Run(*this);
  Vec2 move = isEx[IS_PAD_ZERO] ? Vec2() : padCtrl->GetActionMoveFlag().value_or(Vec2());
  // A keyboard is always attached, so a stick at rest has to leave the pad its say.
  if (const Vec2 stick = StickDirection(); !Equal(stick, Vec2())) move = stick;
  Characters().SetMainPlayerMoveDirection(move);

  const bool isTapped =
      padCtrl->padOption.isFixed ? id == eButtonUniquType::Filed_FrontCheck : padCtrl->GetActionConfirmFlag();
  Characters().SetMainPlayerActionConfirm(isTapped || Keys().GetInputKey(eHardKeyKind::A, eHardKeyInput::Down, false));
}

void FieldScene::InitPad() {
  padCtrl->Init();
  ChangePad(Data().SysPadFixed());
}

void FieldScene::ChangePad(bool isFixed) {
  Data().SetSysPadFixed(isFixed);
  const float alpha = Data().SysPadAlpha();
  auto& option = padCtrl->padOption;
  padCtrl->padSize = Data().GetSysPadSize();
  option.fixedPositionX = Data().GetSysPadSizePositionX();
  option.fixedPositionY = Data().GetSysPadSizePositionY();
  padCtrl->ChangePadSize();
  // A fade-out that the floating pad left running would carry the fixed pad down to nothing.
  if (isFixed) padCtrl->InitInputSetting(option.isRunFade, true);
  option.isFixed = option.isNonInvisible = isFixed;
  padCtrl->SetPadImageAlpha(alpha);
  padCtrl->DoEnable(false, false);
  Ui().SetUIChildActive(eUIKind::Canvas_Field, FSH::FRONT_CHECK_BUTTON_PATH, isFixed);

  auto* modeButton = Ui().GetUIChild<Image>(eUIKind::Canvas_Field, FSH::PAD_CHANGE_BUTTON_PATH);
  const float light = isFixed ? kFixedPadLight : NonFixedPadLight;
  modeButton->sprite = PadChangeSprite[isFixed];
  modeButton->color = {light, light, light, 1};
  if (!isFixed) return;

  padCtrl->InitInputSetting(false, true);
  padCtrl->SetPadAlpha(alpha);
  Ui().GetUIChild<Image>(eUIKind::Canvas_Field, FSH::FRONT_CHECK_BUTTON_PATH)->color = Color::White().WithAlpha(alpha);
}

}  // namespace vellmoor
