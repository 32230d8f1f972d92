// The end of the game: recording the clear, and the rating prompt that leads back to the title.
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "platform/Review.h"

namespace vellmoor {

using namespace field_support;

namespace {

std::optional<bool> ReadReviewAnswer() {
  if (Keys().IsCheckEnable()) {
    // Yes, the first button, stands on the right.
    if (Keys().GetInputAxis(eHardKeyKind::L_AxisR)) {
      Keys().MoveGroup(-1, HardKeyManager::GROUP_KIND_BUTTON);
    } else if (Keys().GetInputAxis(eHardKeyKind::L_AxisL)) {
      Keys().MoveGroup(1, HardKeyManager::GROUP_KIND_BUTTON);
    } else if (Keys().GetInputKey(eHardKeyKind::A)) {
      return Keys().GetGroupButtonYesNo();
    }
  } else if (Keys().GetInputKey(eHardKeyKind::B)) {
    Keys().SetInputKeyDelay();
    return false;
  }
  return Ui().IsButtonEventYesNo();
}

}  // namespace

void FieldScene::SceneChangeTitle() {
  OriginalGameData& data = Data();
  data.SetNewGamePlus(true);
  if (!data.SysGameClear()) data.UpdatePlayTime();
  data.SetSysGameClear(true);
  data.IsEventAutoSaveSkip = false;
  // Only these three outlast the ending; the rest goes back to the last save.
  data.SaveGameData(true, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_HRP);
  data.SaveGameData(true, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_GAME_CLEAR);
  data.SaveGameData(true, SDH::FILE_KIND_COMMON, SDH::SD_KIND_SYS);
  data.SaveGameData(false, SDH::FILE_KIND_ORIGINAL, SDH::SD_KIND_ORIGINAL_ALL);
  Events().IsPlayerStopEvent = false;
  ReviewOn();
}

void FieldScene::ReviewOn() {
  isEx[IS_REVIEW] = true;
  exData[I_TURN_STATE] = FSH::TURN_REVIEW;
  Ui().SetUIActive(eUIKind::Canvas_Review, true);
  ShowReviewPage(false);
}

void FieldScene::ReviewOff() {
  isEx[IS_REVIEW] = false;
  Ui().SetUIActive(eUIKind::Canvas_Review, false);
  isEx[IS_TITLE] = true;
}

void FieldScene::ShowReviewPage(bool isConfirmation) {
  isEx[IS_REVIEW_TITLE_BACK] = isConfirmation;
  ReviewWindowActive(!isConfirmation);
  Ui().SetUIChildActive(eUIKind::Canvas_Review, FSH::REVIEW_TITLE_PATH, isConfirmation);
  // Both pages share the group, so this lands on the first button of the one that is shown.
  Keys().SetGroup(eHardKeyButtonKind::Field_Review, 0);
}

void FieldScene::ReviewWindowActive(bool isActive) {
  Ui().SetUIChildActive(eUIKind::Canvas_Review, FSH::REVIEW_WINDOW_PATH, isActive);
  Ui().SetUIChildActive(eUIKind::Canvas_Review, FSH::REVIEW_WINDOW_IOS_PATH, false);
}

void FieldScene::ReviewProc() {
  if (!isEx[IS_REVIEW]) return;
  const std::optional<bool> isYes = ReadReviewAnswer();
  if (!isYes) return;
  if (!*isYes) {
    ShowReviewPage(!isEx[IS_REVIEW_TITLE_BACK]);
  } else if (isEx[IS_REVIEW_TITLE_BACK]) {
    ReviewOff();
  } else {
    Review::RequestReview(true);
  }
}

}  // namespace vellmoor
