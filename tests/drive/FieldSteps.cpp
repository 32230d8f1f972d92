// The steps that know the field and its scripts. A PLACE is "X Y", or the name of a spot of the map with an optional
// "DX DY" after it.
//
//   walk-to PLACE          by stick, or on the pad under --touch-only; talks and battles on the way are played out
//   use PLACE              walks up to it, faces it and confirms
//   face DIRECTION, confirm
//   finish-talk            moves all reading on, until the player is free or has to decide something
//   until-flag F, until-map ID, until-free
//   event FILE NAME        starts a script
//   expect WHAT N          gold, stars, map, followers, arrows, or "item ID"; and "expect at PLACE"
#include <cctype>

#include "drive/FieldPlayer.h"
#include "field/FieldScene.h"
#include "field/FieldSupport.h"
#include "framework/scene/SceneManager.h"

namespace vellmoor {
using namespace field_support;

namespace {

using Arguments = const StepArguments&;

Chip PlaceAt(Driver& driver, Arguments arguments, std::size_t index) {
  if (std::isdigit(static_cast<unsigned char>(arguments.Word(index)[0]))) {
    return {arguments.Number(index), arguments.Number(index + 1)};
  }
  FieldPlayer(driver).FinishTalk();  // It may end on another map.
  const Chip spot = FieldPlayer::Spot(arguments.Word(index));
  return {spot.x + arguments.Number(index + 1, 0), spot.y + arguments.Number(index + 2, 0)};
}

Vec2 DirectionNamed(const std::string& name) {
  const std::map<std::string, Vec2> directions{{"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
  if (!directions.contains(name)) throw StepFailure("there is no direction '" + name + "'");
  return directions.at(name);
}

void StartEvent(Driver& driver, Arguments arguments) {
  const auto& scenes = SceneManager::Instance()->SceneList;
  if (scenes.empty() || scenes.back()->SetEventer(arguments.Word(0), arguments.Word(1)) < 0) {
    throw StepFailure("the script did not start");
  }
  driver.Wait();
}

int Measure(Arguments arguments) {
  const std::string& what = arguments.Word(0);
  if (what == "gold") return Data().UserGold();
  if (what == "stars") return Data().HeroPoint();
  if (what == "map") return Data().UserMapID();
  if (what == "hp") return Data().GetPartyHP();
  if (what == "level") return Data().GetLevel(0);
  if (what == "item") return Data().GetItem(arguments.Number(1), true);
  if (what == "followers") return Characters().GetSubPlayerLength();
  if (what == "arrows") return FieldScene::Current()->guideParent->ChildCount();
  throw StepFailure("cannot measure '" + what + "'");
}

void Expect(Driver& driver, Arguments arguments) {
  if (!FieldScene::Current()) throw StepFailure("the field is not the current scene");
  if (arguments.Word(0) == "at") {
    const Chip chip = FieldScene::Current()->PlayerChip();
    if (chip != PlaceAt(driver, arguments, 1)) throw StepFailure(fmt::format("the leader is at {} {}", chip.x, chip.y));
  } else if (const int found = Measure(arguments); found != arguments.Number(arguments.words.size() - 1)) {
    throw StepFailure(fmt::format("it is {}", found));
  }
}

void UntilFlag(Driver& driver, Arguments arguments) {
  const int flag = arguments.Number(0);
  driver.Until(
      fmt::format("flag {}", flag), [=] { return GEvent::Find() && Events().CheckFlag(flag); },
      arguments.Number(1, Driver::kDefaultPatience));
}

void UntilMap(Driver& driver, Arguments arguments) {
  const int map = arguments.Number(0);
  driver.Until(fmt::format("map {}", map), [=] { return FieldScene::Current() && Data().UserMapID() == map; });
}

}  // namespace

void AddFieldSteps(Driver& driver) {
  driver.AddStep("walk-to", [](Driver& d, Arguments a) { FieldPlayer(d).WalkTo(PlaceAt(d, a, 0)); });
  driver.AddStep("use", [](Driver& d, Arguments a) { FieldPlayer(d).Use(PlaceAt(d, a, 0)); });
  driver.AddStep("face", [](Driver& d, Arguments a) { FieldPlayer(d).Face(DirectionNamed(a.Word(0))); });
  driver.AddStep("confirm", [](Driver& d, Arguments) { FieldPlayer(d).Confirm(); });
  driver.AddStep("finish-talk", [](Driver& d, Arguments) { FieldPlayer(d).FinishTalk(); });
  driver.AddStep("until-free", [](Driver& d, Arguments) { d.Until("free control", FieldPlayer::IsFree); });
  driver.AddStep("until-flag", UntilFlag);
  driver.AddStep("until-map", UntilMap);
  driver.AddStep("event", StartEvent);
  driver.AddStep("expect", Expect);
}

}  // namespace vellmoor
