// Puts the game together on the engine.
#pragma once

namespace vellmoor {

// Each folder lists its own component types.
void RegisterFrameworkComponents();
void RegisterEventsComponents();
void RegisterGamestateComponents();
void RegisterMenusComponents();
void RegisterFieldComponents();
void RegisterBattleComponents();
void RegisterPlatformComponents();
void RegisterDebugComponents();

void RegisterGameComponents();
/// Loads the first scene into a running engine.
void StartGame();

}  // namespace vellmoor
