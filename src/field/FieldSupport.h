#pragma once

// Shorthands for the field's .cpp files: the managers that exist for as long as a field does, and a few small chores.

#include <string>

#include "engine/animation/DirectionAnimation.h"
#include "events/GEvent.h"
#include "field/characters/CharacterManager.h"
#include "framework/input/HardKeyManager.h"
#include "framework/textures/OriginalTexture.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor::field_support {

inline OriginalGameData& Data() { return *OriginalGameData::Instance(); }
inline GEvent& Events() { return *GEvent::Instance(); }
inline CharacterManager& Characters() { return *CharacterManager::Instance(); }
inline UIManager& Ui() { return *UIManager::Instance(); }
inline OriginalTexture& Textures() { return *OriginalTexture::Instance(); }
inline HardKeyManager& Keys() { return *HardKeyManager::Instance(); }

/// Ends a list of records, or a list of words inside one.
inline constexpr int kListEnd = -1;
/// Ends the words of a record whose length varies.
inline constexpr int kRecordEnd = -999;

/// Skips the leading word of a list, then hands the first word of each record to `read`, which reads the rest.
template <class Read>
void ForEachRecord(GEvent& evt, Read read) {
  evt.ReadShort();
  for (int id = evt.ReadShort(); id != kListEnd; id = evt.ReadShort()) read(id);
}

/// The words up to `end`, which is read too.
std::vector<int> ReadWordsUntil(GEvent& evt, int end);
void SkipFlagsAndTexts(GEvent& evt, int flags, int texts);

/// A system message of the field's own, which the player can dismiss almost at once.
void ShowNotice(const std::string& text, int fontSize = -1);
void PlaySound(int id);

/// Empty, or null, for an item that the table lacks.
std::string ItemName(int id);
SpritePtr ItemPicture(int id);
void GivePartyExp(int amount);

/// By its name under CharaAnime/.
std::shared_ptr<const DirectionAnimationSet> LoadAnimationSet(const std::string& name);
void DestroyChildren(Node& parent);

}  // namespace vellmoor::field_support
