/*
 * Creates, plays, moves and removes the field's effects for a script. The script names an effect
 * by a small index, and GEvent::EventEffectIndex keeps the effect manager's handle under it: the
 * create commands fill the place, and the later commands look it up. PlayAtChip stands apart, as
 * it plays its effect at once and keeps no handle.
 */
#include "events/commands/EffectCommands.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "events/GEvent.h"
#include "field/characters/CharacterManager.h"
#include "field/maps/MapUnits.h"
#include "framework/effects/EffectManager.h"

namespace vellmoor::effect_commands {
namespace {

constexpr int kOnField = EffectManager::SCENE_KIND_FIELD;
// The same value that GEvent fills its places with, so a bad index and an unused one look alike to
// the effect manager.
constexpr int kNoEffect = -1;

struct NewEffect {
  int id;
  Vec2 position;
  bool isLoop;
  bool isLost;
};

EffectManager& Effects() { return *EffectManager::Instance(); }

Vec2 ReadChip(GEvent& script) {
  const auto [x, y] = script.ReadShorts<2>();
  return Vec2(ChipCenter({x, y}));
}

Vec2 ReadCharacterPosition(GEvent& script) {
  const auto [kind, index] = script.ReadShorts<2>();
  // Looked up after both numbers are read. Without a manager the effect gets a default position.
  const CharacterManager* characters = CharacterManager::Instance();
  return characters ? Vec2(characters->GetCharacterPosition(kind, index)) : Vec2();
}

NewEffect ReadEffect(GEvent& script, Vec2 (*readPosition)(GEvent&)) {
  // The braces evaluate from left to right, so the fields of NewEffect must stay in the script's
  // order. Either kind of position takes two numbers, which makes five operands.
  return {script.ReadShort(), readPosition(script), script.GetReadEventBool(), script.GetReadEventBool()};
}

int Create(const NewEffect& effect) {
  return Effects().CreateEffectDataList(effect.id, effect.position, effect.isLoop, 0, 0, kOnField, false,
                                        effect.isLost);
}

/// Where the handle of the index that follows is kept; null for an index out of range.
int* ReadHandlePlace(GEvent& script) {
  const int index = script.ReadShort();
  // Valid from 0 to 29; an index of 30 is reported as a fault.
  if (index >= 0 && index < GEvent::EVENT_EFF_INDEX_MAX_LENGTH) return &script.EventEffectIndex[index];
  script.ReportScriptFault(fmt::format("there is no effect index {}", index));
  return nullptr;
}

int ReadHandle(GEvent& script) {
  const int* handle = ReadHandlePlace(script);
  return handle ? *handle : kNoEffect;
}

void CreateAndKeep(GEvent& script, const NewEffect& effect) {
  // The index follows the effect's own operands. If it is out of range nothing is created, since
  // the script could not name the effect later.
  if (int* handle = ReadHandlePlace(script)) *handle = Create(effect);
}

}  // namespace

void PlayAtChip(GEvent& script) { Effects().PlayWaitingAnimetionIndex(Create(ReadEffect(script, ReadChip)), kOnField); }

void CreateAtChip(GEvent& script) { CreateAndKeep(script, ReadEffect(script, ReadChip)); }

void CreateAtCharacter(GEvent& script) { CreateAndKeep(script, ReadEffect(script, ReadCharacterPosition)); }

void Play(GEvent& script) { Effects().PlayWaitingAnimetionIndex(ReadHandle(script), kOnField); }

void Wait(GEvent& script) {
  const EffectManager::EffectViewClass* view = Effects().GetViewList(ReadHandle(script));
  // Without a view there is nothing to wait for, and the script goes on.
  if (view && view->IsEventWait) script.RepeatCommand();
}

void Delete(GEvent& script) { Effects().RequestDestoryIndex(ReadHandle(script), kOnField); }

void FollowCamera(GEvent& script) {
  // Read first and apart, because the order of a call's arguments is open.
  const int handle = ReadHandle(script);
  Effects().TrakingSetIndex(handle, kOnField, script.ReadShort());
}

void StopFollowing(GEvent& script) { Effects().TrakingReleaseIndex(ReadHandle(script), kOnField); }

void MoveToViewCenter(GEvent& script) {
  // Taken once, so the effect does not follow the camera afterwards.
  const Vec2 center = Camera::Main() ? Camera::Main()->VisibleRect().Center() : Vec2();
  Effects().SetPositionIndex(ReadHandle(script), kOnField, Vec3(center, 0));
}

}  // namespace vellmoor::effect_commands
