// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "field/FieldScene.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/EmotionController.h"
#include "field/characters/MainPlayerController.h"
#include "field/characters/MoveCamera.h"
#include "field/characters/SubPlayerController.h"
#include "field/display/MinimapController.h"
#include "field/display/WorldSpaceUI.h"
#include "field/encounters/EncountData.h"
#include "field/encounters/EncountTable.h"
#include "field/eventers/FiledEventer.h"
#include "field/objects/FieldItemController.h"
#include "field/objects/GateController.h"
#include "field/objects/NonPlayerGeneric.h"
#include "field/objects/PanelController.h"
#include "field/objects/TreasureController.h"
#include "field/scene/SceneChangeDataHold.h"

namespace vellmoor {

// Add takes the types as template arguments, so their headers are included above. A new component
// of this folder that scene files are to name needs its include and a place in one of these lists;
// leaving it out is not reported here.
void RegisterFieldComponents() {
  ComponentRegistry::Add<CharacterManager, EmotionController, MainPlayerController, SubPlayerController>();
  // BaseCamera and CharacterMoveCustom have no header of their own name among the includes; their
  // declarations come in through the others.
  ComponentRegistry::Add<BaseCamera, BaseCharacterMove, CharacterMoveCustom, MoveCamera>();
  ComponentRegistry::Add<FieldScene, SceneChangeDataHold, MinimapController, WorldSpaceUI>();
  ComponentRegistry::Add<FiledEventer, EncountData, EncountTable>();
  ComponentRegistry::Add<NonPlayerGeneric, TreasureController, GateController, FieldItemController, PanelController>();
}

}  // namespace vellmoor
