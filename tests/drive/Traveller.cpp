/*
 * Plans a way over the maps from the exits in their TMX files, and walks it one map at a time.
 * TravelTo asks NextMap for the neighbour to head for, has ClearWayTo open the gates before that
 * exit, and then goes through it. The plan is made afresh on each map, so it holds wherever the
 * party comes out.
 */
#include "drive/Traveller.h"

#include <deque>
#include <pugixml.hpp>

#include "engine/storage/Resources.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Text.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "field/maps/MapData.h"
#include "field/objects/NonPlayerController.h"
#include "framework/widgets/SelectController.h"

namespace vellmoor {
using namespace field_support;

namespace {

const std::string kExitPrefix = "exit_";

std::vector<std::string> Neighbours(const std::string& map) {
  pugi::xml_document document;
  document.load_string(Resources::ReadText("Maps/" + map, ".tmx").value_or("").c_str());
  std::vector<std::string> maps;
  for (const auto& object : document.select_nodes("//object")) {
    const std::string spot = object.node().attribute("name").as_string();
    if (spot.starts_with(kExitPrefix)) maps.push_back(spot.substr(kExitPrefix.size()));
  }
  return maps;
}

/// Searches from the far end, so that the map from which `from` is first seen is the one to go to next.
std::string NextMap(const std::string& from, const std::string& to) {
  // This list is both the queue and the record of maps already met, so loops between maps end. If
  // a leads to b and b to c, a search from a to c starts at c, adds b, finds a beside b, and
  // returns b. It reads exits backwards, and so relies on their leading both ways.
  std::deque<std::string> seen = {to};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (const std::string& neighbour : Neighbours(seen[i])) {
      if (neighbour == from) return seen[i];
      if (std::ranges::find(seen, neighbour) == seen.end()) seen.push_back(neighbour);
    }
  }
  throw StepFailure(fmt::format("no way leads from {} to {}", from, to));
}

NonPlayerController* FirstShutGate(Chip goal) {
  const FieldScene& field = *FieldScene::Current();
  const Chip start = field.PlayerChip();
  auto route = AStar::Create(field.IsMapWalk, {start.x, start.y}, {goal.x, goal.y}, field.mapData->Width(),
                             field.mapData->Height());
  // The first match is returned, so the order of the steps decides which of several shut gates is
  // dealt with first. An empty route gives null, just as a clear one does.
  std::ranges::reverse(route);
  for (const auto& step : route) {
    for (NonPlayerController* object : Characters().CtrlNon) {
      if (!object->IsCheckOpenGate() && ChipOf(object->Position()) == Chip{step.x, step.y}) return object;
    }
  }
  return nullptr;
}

}  // namespace

std::string Traveller::MapName(int id) { return FieldScene::Current()->MapDataSC->GetLoadData(id).strData[0]; }

void Traveller::TravelTo(const std::string& map) {
  player.FinishTalk();
  while (MapName(Data().UserMapID()) != map) {
    const int leaving = Data().UserMapID();
    const Chip exit = FieldPlayer::Spot(kExitPrefix + NextMap(MapName(leaving), map));
    if (ClearWayTo(exit)) player.HeadFor(exit, false);
    player.FinishTalk();
    // Whether the walk was finished or interrupted, the map must have changed by now; otherwise
    // the loop would plan the same step again.
    if (Data().UserMapID() == leaving) throw StepFailure("the party could not leave " + MapName(leaving));
  }
}

bool Traveller::ClearWayTo(Chip goal) {
  while (const Ref<NonPlayerController> gate = FirstShutGate(goal)) {
    const Chip chip = ChipOf(gate->Position());
    if (!player.HeadFor(chip, true)) return false;
    player.Use(chip);
    player.FinishTalk();
    // A gate still shut would be found again by the next search, without end.
    if (!gate->IsCheckOpenGate()) throw StepFailure(fmt::format("the gate at {} {} stays shut", chip.x, chip.y));
  }
  return true;
}

void Traveller::Choose(int option) {
  player.FinishTalk();
  SelectController& choice = *Events().SelCtrl;
  // Options count from 1 up to and including MaxNumber, while the list of texts counts from 0:
  // option 2 is text 1.
  if (!choice.IsProc || option < 1 || option > choice.MaxNumber) throw StepFailure("that choice is not on offer");
  driver.TapText(choice.GetTextList(option - 1)->text);
  driver.Wait(2);
  player.FinishTalk();
}

}  // namespace vellmoor
