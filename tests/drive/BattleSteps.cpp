// The steps that know the battle.
#include "drive/Driver.h"
#include "drive/Fighter.h"

namespace vellmoor {

void AddBattleSteps(Driver& driver) {
  // fight [RETRIES]: plays the present or coming battle out, and closes its results. A defeat fails the step once the
  // retries (none unless given) are used up.
  driver.AddStep("fight", [](Driver& d, const StepArguments& arguments) { Fighter(d).Fight(arguments.Number(0, 0)); });
  // until-command: taps through lines and notices until the party's next command is wanted.
  driver.AddStep("until-command", [](Driver& d, const StepArguments&) {
    if (!Fighter(d).AwaitCommand()) throw StepFailure("the battle has ended");
  });
}

}  // namespace vellmoor
