#pragma once

namespace vellmoor {

class GEvent;

/// The game commands that feed a battle its events and lines, and those that borrow its results window.
namespace battle_commands {

void LoadEvents(GEvent& script);
void SetEventSkill(GEvent& script);
void LoadPartyBanter(GEvent& script);
void LoadEnemyBanter(GEvent& script);
void SetAttackerLines(GEvent& script);
void SetDefenderLines(GEvent& script);
void OpenResults(GEvent& script);
void WaitForResults(GEvent& script);

}  // namespace battle_commands
}  // namespace vellmoor
