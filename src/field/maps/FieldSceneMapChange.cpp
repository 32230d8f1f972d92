// Replacing the floor under the party.
#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tilemap/TileMap.h"
#include "events/GMessage.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/characters/MainPlayerController.h"
#include "field/characters/MoveCamera.h"
#include "field/characters/SubPlayerController.h"
#include "field/encounters/EncountTable.h"
#include "field/maps/MapData.h"
#include "field/maps/TileSetData.h"
#include "field/scene/SceneChangeDataHold.h"
#include "framework/effects/EffectManager.h"
#include "framework/pad/VirtualPadController.h"
#include "framework/scene/LoadingManager.h"
#include "gamestate/constants/RH.h"

namespace vellmoor {

using namespace field_support;

namespace {

constexpr int kNoMap = -1;
constexpr int kTileSetGroup = 0;
constexpr int kMapChangeSteps = 3;
constexpr int kHero = 0;

Chip StartChip(const MapLoadData& map) { return {map.data[MapLoadData::START_X], map.data[MapLoadData::START_Y]}; }

struct DataScript {
  std::string file, label;
};

/// The scripts that fill the map, in the order in which they must run.
std::vector<DataScript> DataScriptsOf(const MapLoadData& map) {
  std::vector<DataScript> scripts;
  const auto add = [&](bool isWanted, const char* file, const std::string& label) {
    // A list that the map is marked as having is still left out when its label names no script.
    if (isWanted && MapLoadData::NamesScript(label)) scripts.push_back({file, label});
  };
  // Characters come before eventers, because ReadEventer looks up the character that an eventer is
  // attached to and drops the eventer if there is none.
  add(true, FSH::MAP_CHARA_FILE, map.strData[MapLoadData::CHARA_LABEL]);
  add(true, FSH::MAP_EVENTER_FILE, map.strData[MapLoadData::EVENTER_LABEL]);
  add(map.checkData[MapLoadData::HAS_ENCOUNT], RH::DATA_LIST, FSH::ENCOUNT_LIST_LABEL);
  add(map.checkData[MapLoadData::HAS_ENCOUNT], RH::DATA_LIST, FSH::ENCOUNT_TABLE_LABEL);
  add(map.checkData[MapLoadData::HAS_TREASURE], RH::MAP_TREASURE, RH::SET_TREASURE_00);
  add(map.checkData[MapLoadData::HAS_FIELD_ITEM], RH::MAP_FIELD_ITEM, RH::SET_FIELD_ITEM_00);
  add(map.checkData[MapLoadData::HAS_GATE], RH::MAP_GATE, RH::SET_GATE_00);
  // Groups come before panels: LoadPanelData places each panel relative to its group and skips
  // those whose group it can't find.
  add(map.checkData[MapLoadData::HAS_PANEL], RH::MAP_PANEL, RH::SET_PANEL_GROUP);
  add(map.checkData[MapLoadData::HAS_PANEL], RH::MAP_PANEL, RH::SET_PANEL_DATA);
  return scripts;
}

/// A message whose script is gone would hold that script's slot, and with it a list that the new map must read at once.
void CloseAbandonedTalk() {
  if (!GMessage::Instance()->IsActive) return;
  GMessage::Instance()->KillMessage();
  Events().OffTalkUI();
}

}  // namespace

int FieldScene::ConverteAnimDir(int dir) {
  // The order is that of the numbers in the map data: 0 up, 1 down, 2 right, 3 left. A number
  // outside the table gives down.
  constexpr std::array facings{DirectionAnimationSet::kUp, DirectionAnimationSet::kDown, DirectionAnimationSet::kRight,
                               DirectionAnimationSet::kLeft};
  return MasterTables::HasRow(facings, dir) ? facings[dir] : DirectionAnimationSet::kDown;
}

void FieldScene::SetMapChange(int mapID) {
  const MapLoadData& map = MapDataSC->GetLoadData(mapID == kNoMap ? FSH::MAP_ID_INIT : mapID);
  // The party arrives at the map's own start. A map number of -1 is passed on as it is, and
  // BeginMapLoad turns it into the same initial map whose start is read here.
  SetMapChange(mapID, StartChip(map).x, StartChip(map).y, map.data[MapLoadData::START_DIR]);
}

void FieldScene::SetMapChange(int mapID, int x, int y, int dir) {
  // Refused before anything is stored or stopped, so the party simply stays on the present map.
  if (mapID != kNoMap && !MapDataSC->HasMap(mapID)) {
    Log::Error("There is no map {} to change to", mapID);
    return;
  }
  // The load runs later, in steps, so the destination waits in exData until LoadMapChange and
  // LoadingMapData read it.
  exData[I_CHANGE_MAP_ID] = mapID;
  exData[I_CHANGE_MAP_X] = x;
  exData[I_CHANGE_MAP_Y] = y;
  exData[I_CHANGE_MAP_DIR] = dir;
  Characters().MapChange();
  StartMapChange();
}

void FieldScene::StartMapChange() {
  LoadingManager& overlay = *LoadingManager::Instance();
  overlay.InitAction(true, false);
  // The overlay may outlive the scene, so the action holds a Ref, and LoadMapChange ends at once
  // if the scene is gone.
  overlay.SetAction([field = Ref<FieldScene>(this)] { return LoadMapChange(field); }, kMapChangeSteps);
  overlay.LoadStart();
}

Steps<float> FieldScene::LoadMapChange(Ref<FieldScene> field) {
  if (!field) co_return;
  // Set before the old objects go. BeginMapLoad sets it again for the first load, which does not
  // have to come through here.
  field->isEx[IS_MAP_LOADING] = true;
  const std::array<Node*, kMapChangeSteps> parents{field->npcParent, field->eventerParent, field->encParent};
  // The new map's objects are put under these same parents, so each must be really empty before
  // loading goes on; the loop waits over as many steps as that takes.
  for (Node* parent : parents) {
    DestroyChildren(*parent);
    while (parent->ChildCount() > 0) co_yield LoadingManager::NO_FRACTION;
    ++LoadingManager::Instance()->NowProcCount;
  }
  // The inner load is driven by hand, and each fraction it yields is passed on to the overlay.
  for (auto load = field->LoadingMapData(field->exData[I_CHANGE_MAP_ID], false); load.Next();) co_yield load.Current();
  ++LoadingManager::Instance()->NowProcCount;
}

// Serves both the first load and a change of map. The floor comes first, because placing the party
// needs its chips; then the scripts fill the map, and the start event comes last. The yields in
// between spread the work over several steps.
Steps<float> FieldScene::LoadingMapData(int mapID, bool isInit) {
  BeginMapLoad(mapID, isInit);
  co_yield LoadingManager::NO_FRACTION;

  if (isInit) {
    PlaceFirstParty();
  } else {
    PlaceParty({exData[I_CHANGE_MAP_X], exData[I_CHANGE_MAP_Y]}, exData[I_CHANGE_MAP_DIR]);
  }
  for (const DataScript& script : DataScriptsOf(CurrentMap())) {
    PlayScript(script.file, script.label);
    co_yield LoadingManager::NO_FRACTION;
  }
  // Must follow the scripts: a map change has emptied `encParent`, so before them there is no
  // table of the new map to find.
  LoadImage();
  SceneChangeAfterProc(!isInit);
  SetMapChangeAfter();
  // The rest belongs to a change of map: just there did BeginMapLoad switch the event system off,
  // and just there is arrival saved.
  if (isInit) co_return;

  // PlaceParty has already written the new chip to the data, so the save holds the place of
  // arrival.
  Data().ProcAutoSave(GDH::AT_SAVE_CHANGE_MAP);
  if (!Ui().IsEventSystemEnable()) StartTask(Ui().EventSystemLoadAfterEnable());
}

void FieldScene::BeginMapLoad(int mapID, bool isInit) {
  SetMapMainEventEnd(false);
  if (!isInit) Ui().EventSystemDisable();
  AllDeleteEventer();
  CloseAbandonedTalk();
  EffectManager::Instance()->DataClear(EffectManager::SCENE_KIND_ALL);
  CharacterManager& characters = Characters();
  characters.EncountListClear();
  // The loaders set these again, each when it places its first object on the new map.
  characters.IsTreasureAlive = characters.IsFieldItemAlive = characters.IsGateAlive = characters.IsPanelAlive = false;

  // SetMapChange has refused unknown maps already, so this catches a number that came from a save.
  // The coordinates of -1 then make PlaceFirstParty use the start chip.
  if (mapID != kNoMap && !MapDataSC->HasMap(mapID)) {
    Log::Warning("The saved map {} does not exist; the party returns to the start", mapID);
    mapID = kNoMap;
    Data().SetUseMapX(-1);
    Data().SetUseMapY(-1);
  }
  if (mapID == kNoMap) mapID = FSH::MAP_ID_INIT;
  // An unknown saved kind falls back to Noon before it is used to pick the tiles.
  if (!TileSetData::IsKind(Data().UserTileSet())) Data().SetUserTileSet(eTileSetKind::Noon);
  Data().SetUserMapID(mapID);
  isEx[IS_MAP_LOADING] = true;
  SceneChangeDataHold::Instance()->MapID = mapID;

  const std::string tiles = MapDataSC->GetMapData(mapID);
  if (tiles.empty()) Log::Error("Map {} has no tiles", mapID);
  mapData->Load(tiles, tileSetSC->GetTileSet(kTileSetGroup, Data().UserTileSet()));
}

void FieldScene::PlaceFirstParty() {
  const Chip start = StartChip(CurrentMap());
  // Each coordinate is replaced on its own when it is -1.
  Chip saved{Data().UseMapX() == -1 ? start.x : Data().UseMapX(), Data().UseMapY() == -1 ? start.y : Data().UseMapY()};
  // The saved chip may be blocked on the map as it is now, which would leave the party stuck.
  if (!IsPassable(saved)) saved = start;

  DressAsMember(*mainPlayer, kHero);
  int partyNumber = 0;
  // Slot 0 is the leader's. Numbers count filled slots only: with 0, -1, 4 in the party, member 4
  // becomes follower 0. The followers must exist before PlaceParty, which moves those it finds
  // under `subPlayerParent`.
  for (int member : std::span(Data().dataParty).subspan(1)) {
    if (member >= 0) CreateFollower(member, partyNumber++);
  }
  PlaceParty(saved, CurrentMap().data[MapLoadData::START_DIR]);
}

void FieldScene::PlaceParty(Chip chip, int dir) {
  Data().SetUseMapX(chip.x);
  Data().SetUseMapY(chip.y);
  PlaceLeader(ChipCenter(chip, mainPlayer->position.z), ConverteAnimDir(dir));
  for (auto* follower : subPlayerParent->GetComponentsInChildren<SubPlayerController>(true)) {
    // The followers all start on the leader's own position.
    follower->GetNode().position = mainPlayer->position;
    follower->ChangePositionAfter();
    follower->animCtrl->facing = ConverteAnimDir(dir);
  }
}

void FieldScene::PlaceLeader(Vec3 position, int facing) {
  mainPlayer->position = position;
  auto* leader = mainPlayer->GetComponent<MainPlayerController>();
  leader->ChangePositionAfter();
  leader->animCtrl->facing = facing;
  Camera::Main()->GetComponent<MoveCamera>()->ResetCamera(position);
}

bool FieldScene::IsPassable(Chip chip) const {
  // The overlay bit is masked out, so a chip that differs from a passable one in that bit alone
  // can still be walked on.
  return (mapData->CollisionAtCell(chip.x, chip.y) & ~TileMap::kOverlay) == TileMap::kPassable;
}

void FieldScene::PlayScript(const std::string& file, const std::string& label) {
  SetEventer(file, label);
  IsPlayAllEvent();
}

void FieldScene::LoadImage() {
  if (const auto* table = encParent->GetComponentInChildren<EncountTable>()) table->LoadImage();
}

void FieldScene::SetMapChangeAfter() {
  const std::string& label = CurrentMap().strData[MapLoadData::START_LABEL];
  // Set before the script is run, and also cleared here when the new map has no start script.
  isEx[IS_NOW_START_EV] = MapLoadData::NamesScript(label);
  if (isEx[IS_NOW_START_EV]) PlayScript(FSH::MAP_START_EVENT_FILE, label);
  isEx[IS_PAD_WAIT] = true;
  padCtrl->EventSetting();
  isEx[IS_MAP_LOADING] = false;
  isEx[IS_MAP_CHANGE_AFTER] = true;
  // Holds the game time at which the wait ends, not the time left.
  exDataf[F_MAP_CHANGE_AFTER_WAIT] = Time::Game() + mapChangeAfterWait;
}

void FieldScene::TileSetChange(eTileSetKind kind) {
  if (kind == Data().UserTileSet()) return;
  if (!TileSetData::IsKind(kind)) {
    Log::Error("There is no tile set {}", static_cast<int>(kind));
    return;
  }
  Data().SetUserTileSet(kind);
  // The set is swapped on the loaded map, so the party and the objects stay where they are. Later
  // loads read the kind stored above.
  mapData->SetTileSet(tileSetSC->GetTileSet(kTileSetGroup, kind));
  SetMiniMap();
}

}  // namespace vellmoor
