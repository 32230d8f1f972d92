// The few things that the store asks of the field.
#include "gamestate/OriginalGameData.h"

#include "field/FieldScene.h"
#include "field/characters/CharacterManager.h"

namespace vellmoor {

void OriginalGameData::NotifyStarsChanged() {
  if (FieldScene* field = FieldScene::Current()) field->SetStartCountText();
}

void OriginalGameData::NotifyMemberJoined(int chara) {
  if (FieldScene* field = FieldScene::Current()) field->AddParty(chara);
}

void OriginalGameData::NotifyMemberLeft(int chara) {
  if (CharacterManager* characters = CharacterManager::Instance()) characters->DelParty(chara);
}

void OriginalGameData::MainPlayerPositionSave() {
  const CharacterManager* characters = CharacterManager::Instance();
  if (FieldScene::Current() && characters && characters->CtrlMain) {
    SetUserMapPosition(Vec2(characters->GetMainPlayerPosition()));
  }
}

}  // namespace vellmoor
