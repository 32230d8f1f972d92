// The steps for playing the story, in any language.
//
//   travel MAP     walks there through exits and gates, fighting what it meets
//   choose N       reads on to a choice, picks option N (from 1), and reads on again
//   shop           spends sensibly in the shop that is open, and leaves it
//   equip          puts on the best that the bag holds
//   report         prints the play time, level and purse
#include <iostream>

#include "drive/Shopper.h"
#include "drive/Traveller.h"
#include "engine/core/Time.h"
#include "field/FieldSupport.h"

namespace vellmoor {
namespace {

void Report(Driver&, const StepArguments&) {
  OriginalGameData& data = field_support::Data();
  std::cout << fmt::format("{:>5.1f} min  level {:>2}  HP {}/{}  {} gold  {} stars\n", Time::Real() / 60,
                           data.GetLevel(0), data.GetPartyHP(), data.GetPartyMaxHP(), data.UserGold(),
                           data.HeroPoint());
}

}  // namespace

void AddStorySteps(Driver& driver) {
  using Arguments = const StepArguments&;
  driver.AddStep("travel", [](Driver& d, Arguments a) { Traveller(d).TravelTo(a.Word(0)); });
  driver.AddStep("choose", [](Driver& d, Arguments a) { Traveller(d).Choose(a.Number(0)); });
  driver.AddStep("shop", [](Driver& d, Arguments) { Shopper(d).Shop(); });
  driver.AddStep("equip", [](Driver& d, Arguments) { Shopper(d).Equip(); });
  driver.AddStep("report", Report);
}

}  // namespace vellmoor
