#pragma once

namespace vellmoor {

class GEvent;

/// The game commands that place effects on the field. Scripts name the effects they keep by an index.
namespace effect_commands {

void PlayAtChip(GEvent& script);
void CreateAtChip(GEvent& script);
void CreateAtCharacter(GEvent& script);
void Play(GEvent& script);
void Wait(GEvent& script);
void Delete(GEvent& script);
void FollowCamera(GEvent& script);
void StopFollowing(GEvent& script);
void MoveToViewCenter(GEvent& script);

}  // namespace effect_commands
}  // namespace vellmoor
