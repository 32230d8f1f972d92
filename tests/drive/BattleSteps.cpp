// The steps that know the battle.
#include "drive/Driver.h"

namespace vellmoor {

void AddBattleSteps(Driver&) {}

}  // namespace vellmoor
