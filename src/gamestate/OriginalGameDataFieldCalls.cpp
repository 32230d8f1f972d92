// The few things that the store asks of the field.
#include "gamestate/OriginalGameData.h"

#include "debug/DebugController.h"
#include "events/GEvent.h"
#include "events/GMessage.h"
#include "field/FieldScene.h"
#include "field/characters/CharacterManager.h"
#include "framework/scene/LoadingManager.h"

namespace vellmoor {

void OriginalGameData::NotifyStarsChanged() {
  if (FieldScene* field = FieldScene::Current()) field->SetStartCountText();
}

void OriginalGameData::NotifyMemberJoined(int chara) {
  if (FieldScene* field = FieldScene::Current()) field->AddParty(chara);
}

// Goes to the character manager directly, unlike joining, so it depends on that instance and not
// on a current field scene.
void OriginalGameData::NotifyMemberLeft(int chara) {
  if (CharacterManager* characters = CharacterManager::Instance()) characters->DelParty(chara);
}

// Answers false at the first obstacle. The field is tested before anything else because the later
// checks read its flags.
bool OriginalGameData::IsFieldFree() {
  using F = FieldScene;
  F* field = F::Current();
  if (!field || field->IsSceneChange() || LoadingManager::Instance()->IsNowLoading) return false;
  if (DebugController::Instance()->IsCheckDebugProc()) return false;
  // One raised flag is enough to refuse, so a new field activity that must not be interrupted
  // needs its flag in this list.
  for (int busy : {F::IS_SHOP, F::IS_ENCOUNT, F::IS_MENU, F::IS_LOADING, F::IS_MAP_LOADING, F::IS_MAP_CHANGE_AFTER,
                   F::IS_ITEM_LIST, F::IS_BIG_MAP, F::IS_NOW_START_EV, F::IS_TITLE, F::IS_REVIEW, F::IS_TITLE_BACK_UI,
                   F::IS_REVIEW_TITLE_BACK}) {
    if (field->isEx[busy]) return false;
  }
  const GEvent& events = *GEvent::Instance();
  // Either sign of a running event counts, even when the other reports none.
  const bool isScripted = events.IsCheckNowEventPlaying() || events.GetPlayingCount() > 0;
  return field->exData[F::I_TURN_STATE] == FSH::TURN_FIELD && !isScripted && !field->IsCheckCanselProc() &&
         !field->IsStopEventPlayng() && !GMessage::Instance()->IsActive;
}

void OriginalGameData::MainPlayerPositionSave() {
  const CharacterManager* characters = CharacterManager::Instance();
  // Without a field or a main character the previously stored chip stays as it was.
  if (FieldScene::Current() && characters && characters->CtrlMain) {
    SetUserMapPosition(Vec2(characters->GetMainPlayerPosition()));
  }
}

}  // namespace vellmoor
