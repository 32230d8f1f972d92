// The floor's encounter zones, and the battles that they start.
#include <algorithm>

#include "engine/core/Log.h"
#include "events/GEvent.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/CollisionBox.h"
#include "field/characters/LiveList.h"
#include "field/characters/MainPlayerController.h"
#include "field/encounters/EncountData.h"
#include "field/encounters/EncountTable.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {

namespace {

using namespace field_support;

// A zone stands still, so its sweep starts and ends at the same position and covers just its
// rectangle.
bool DoEncountCollision(const CollisionBox& step, const EncountData& zone) {
  const Node& node = zone.GetNode();
  return node.IsActiveSelf() && step.Overlaps(CollisionBox::Swept(node.position, node.position, zone.CollRect));
}

bool StartEncounter(int key, bool isEvent) {
  FieldScene* field = FieldScene::Current();
  if (!field) return false;
  // The field is put into its encounter state before the table is asked, and taken out again if
  // there is no table or it starts no battle.
  field->SetEncount(true, isEvent);
  const auto* table = field->encParent->GetComponentInChildren<EncountTable>();
  if (table && table->CheckEncount(key)) return true;
  field->SetEncount(false, isEvent);
  return false;
}

}  // namespace

void CharacterManager::CreateEncountData(GEvent& engine) {
  FieldScene& field = RequireLoader(FieldScene::Current());
  EncountListClear();
  ForEachRecord(engine, [&](int map) {
    if (map == Data().UserMapID()) {
      auto* zone = field.encountDataPre.Instantiate(field.encParent)->GetComponent<EncountData>();
      zone->SetData(engine);
      EntryEncountData(zone);
    }
    // Runs for every record, whether used or not: the rest of its words must be read, or the next
    // record would begin in the middle of this one.
    ReadWordsUntil(engine, kRecordEnd);
  });
}

void CharacterManager::CreateEncountTable(GEvent& engine) {
  FieldScene& field = RequireLoader(FieldScene::Current());
  // The keys come from the zones already listed, so CreateEncountData has to run first. Zones may
  // share a key: 3, 3 and 5 give 3 and 5.
  std::vector<int> keys;
  for (const EncountData* zone : Live(CtrlEncounter))
    if (std::ranges::count(keys, zone->CtrlIndex) == 0) keys.push_back(zone->CtrlIndex);
  field.encountTabPre.Instantiate(field.encParent)->GetComponent<EncountTable>()->EntryTableData(engine, keys);
}

bool CharacterManager::CheckEncountArea() {
  if (!CtrlMain) return false;
  const CollisionBox step = CollisionBox::StepOf(*CtrlMain);
  for (EncountData* zone : Live(CtrlEncounter)) {
    // The first zone under the leader decides alone. If its count starts no battle, zones
    // overlapping it are not asked.
    if (DoEncountCollision(step, *zone)) return zone->CheckRndCount() && StartEncounter(zone->CtrlIndex, false);
  }
  return false;
}

void CharacterManager::OnEncount(int id) {
  // Released before the key is checked, so a wrong key does not leave the player held.
  GEvent::Instance()->IsPlayerStopEvent = false;
  if (std::ranges::count(Live(CtrlEncounter), id, &EncountData::CtrlIndex) == 0) {
    Log::Error("No encounter zone of this map has the key {}", id);
    return;
  }
  StartEncounter(id, true);
}

}  // namespace vellmoor
