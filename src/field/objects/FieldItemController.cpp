/*
 * Runs a floor pick-up from its script record to its collection. Reading the record also decides
 * whether the item appears, and only then are its two effects created. Collecting it credits the
 * party, records the item as taken and swaps the looping effect for the closing one, using the
 * handles kept from creation.
 */
#include "field/objects/FieldItemController.h"

#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/display/WorldSpaceUI.h"
#include "framework/effects/EffectManager.h"

namespace vellmoor {

using namespace field_support;

void FieldItemController::OnCreate() {
  Place();
  NpcKind = eNpcKind::FieldItem;
}

void FieldItemController::CreateFieldItem(int id, GEvent& evt) {
  FieldItemID = id;
  for (int* word : {&NormalEff, &CollisionEff, &SeID, &ShowFlag, &ShowRate}) *word = evt.ReadShort();
  ItemKind = static_cast<eFieldItemType>(evt.ReadShort());
  ItemID = evt.ReadShort();
  ItemLength = evt.ReadShort();
  evt.ReadShort();  // The end mark.
  // A failed check deactivates the node, so the handles stay -1 and IsCheckCollisionItem refuses
  // the item.
  if (CheckShow(ShowFlag, ShowRate)) ShowEffect();
}

void FieldItemController::ShowEffect() {
  NormalEffIndex = CreateEffect(NormalEff, true, false);
  // Created together with the looping effect but not played until RunCollision.
  CollisionEffIndex = CreateEffect(CollisionEff, false, true);
  PlayEffect(NormalEffIndex);
}

int FieldItemController::CreateEffect(int id, bool isLoop, bool freeAtEnd) const {
  if (id < 0) return -1;
  return EffectManager::Instance()->CreateEffect(id, Vec2(Position()) + Vec2(0, EFF_ADD_POS_Y), isLoop, 0, 0,
                                                 EffectManager::SCENE_KIND_FIELD, false, freeAtEnd);
}

void FieldItemController::PlayEffect(int handle) {
  EffectManager::Instance()->PlayWaitingAnimetionIndex(handle, EffectManager::SCENE_KIND_FIELD);
}

void FieldItemController::RunCollision() {
  isColl = false;
  // IsCheckCollisionItem reads this flag, so the item is not offered for collection a second time.
  IsEffCollision = true;
  const std::string gain = Grant();
  FieldScene::Current()->GetItemText()->SetText(gain);
  Data().SetFieldItemOn(FieldItemID);
  EffectManager::Instance()->RequestDestoryIndex(NormalEffIndex, EffectManager::SCENE_KIND_FIELD);
  PlayEffect(CollisionEffIndex);
  PlaySound(SeID);
  // Comes after the grant and the taken flag, so both are already in the game data when the save
  // is requested.
  Data().ProcAutoSave(GDH::AT_SAVE_FIELD_ITEM);
}

std::string FieldItemController::Grant() const {
  const std::string amount = std::to_string(ItemLength);
  OriginalGameData& data = Data();
  switch (ItemKind) {
    case eFieldItemType::HeroPoint:
      data.SetHeroPoint(data.HeroPoint() + ItemLength);
      return GET_ITEM_TEXT_HERO + amount;
    case eFieldItemType::Gold: data.SetUserGold(data.UserGold() + ItemLength); return GET_ITEM_TEXT_GOLD + amount;
    case eFieldItemType::Exp: GivePartyExp(ItemLength); return GET_ITEM_TEXT_EXP + amount;
    case eFieldItemType::Item: data.AddItem(ItemID, ItemLength); return ItemName(ItemID) + " ×" + amount;
  }
  return {};
}

}  // namespace vellmoor
