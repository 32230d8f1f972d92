// The steps that know the battle.
#include "battle/BattleScene.h"
#include "drive/Driver.h"
#include "drive/Fighter.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

using Arguments = const StepArguments&;

/// Walks to and fro until an encounter zone starts a battle.
void PaceToBattle(Driver& driver, Arguments) {
  constexpr int kFramesEachWay = 40;
  constexpr int kMostTurns = 200;
  for (int turns = 0; turns < kMostTurns && !BattleScene::Current(); ++turns)
    driver.Press(turns % 2 == 0 ? "Up" : "Down", kFramesEachWay);
  if (!BattleScene::Current()) throw StepFailure("no battle began");
}

/// Taps through lines and notices until the party's next command is wanted.
void UntilCommand(Driver& driver, Arguments) {
  if (!Fighter(driver).AwaitCommand()) throw StepFailure("the battle has ended");
}

/// Fails unless the party's next action is a critical hit.
void UntilCritical(Driver& driver, Arguments) {
  driver.Until("the party's blow", [] {
    const BattleScene* battle = BattleScene::Current();
    return battle && battle->TurnState() == BTSH::TURN_ON_EFFECT &&
           battle->exData[BattleScene::I_PLAYER_KIND] == GDH::BT_ST_PLAYER;
  });
  if (!OriginalGameData::Instance()->HasStruckCritical(GDH::BT_ST_PLAYER)) throw StepFailure("it was an ordinary hit");
}

}  // namespace

void AddBattleSteps(Driver& driver) {
  // fight [RETRIES]: plays the present or coming battle out, and closes its results. A defeat fails the step once the
  // retries (none unless given) are used up.
  driver.AddStep("fight", [](Driver& d, Arguments a) { Fighter(d).Fight(a.Number(0, 0)); });
  driver.AddStep("flee", [](Driver& d, Arguments) { Fighter(d).Flee(); });
  // battle-use NAME: picks that skill or item from its list, as the present command.
  driver.AddStep("battle-use", [](Driver& d, Arguments a) { Fighter(d).Give(Fighter::Named(a.Word(0))); });
  driver.AddStep("pace-to-battle", PaceToBattle);
  driver.AddStep("until-command", UntilCommand);
  driver.AddStep("until-critical", UntilCritical);
}

}  // namespace vellmoor
