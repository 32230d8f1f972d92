// The component types of this folder that scene files may name.
#include "engine/scene/ComponentRegistry.h"
#include "field/characters/BaseCharacterMove.h"
#include "field/characters/CharacterManager.h"
#include "field/characters/EmotionController.h"
#include "field/characters/MainPlayerController.h"
#include "field/characters/MoveCamera.h"
#include "field/characters/SubPlayerController.h"

namespace vellmoor {

void RegisterFieldComponents() {
  ComponentRegistry::Add<CharacterManager, EmotionController, MainPlayerController, SubPlayerController>();
  ComponentRegistry::Add<BaseCamera, BaseCharacterMove, CharacterMoveCustom, MoveCamera>();
}

}  // namespace vellmoor
