// The component types of this folder that scene files may name.
#include "battle/BattleScene.h"
#include "battle/display/BattleNumberCreator.h"
#include "battle/display/BattleNumberRoot.h"
#include "battle/display/EnemyCreator.h"
#include "battle/display/EnemyMoveController.h"
#include "battle/display/GaugeNumberCreator.h"
#include "battle/display/ResultUIController.h"
#include "battle/display/StateIconCreator.h"
#include "battle/turns/BattleEventerManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace vellmoor {

// StartGame reaches this through RegisterGameComponents before it loads the first scene. A new
// component of this folder has to join the list before a scene file can name it.
void RegisterBattleComponents() {
  ComponentRegistry::Add<BattleScene, BattleEventerManager, BattleNumberCreator, BattleNumberRoot, EnemyCreator,
                         EnemyMoveController, GaugeNumberCreator, ResultUIController, StateIconCreator>();
}

}  // namespace vellmoor
