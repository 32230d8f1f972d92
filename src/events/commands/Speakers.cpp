/*
 * Finds out from the game data who is speaking: the hero's name, and for a title the standing
 * sprite that faces down.
 */
#include "events/commands/Speakers.h"

#include "engine/animation/DirectionAnimation.h"
#include "engine/core/Log.h"
#include "events/message/Markup.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {

std::string Speakers::HeroName() { return OriginalGameData::Instance()->dataName[0]; }

SpritePtr Speakers::Face(const std::string& title) {
  if (title.empty()) return nullptr;
  const auto& faces = OriginalGameData::Instance()->talkCharaImageDic;
  // The hero is listed under a placeholder, so a title equal to the hero's current name is
  // translated back before the search.
  const auto face = faces.find(title == HeroName() ? std::string(markup::HERO_PLACEHOLDER) : title);
  if (face == faces.end()) return nullptr;
  const auto set = DirectionAnimationSet::Load("CharaAnime/" + face->second.CharaAnimName);
  SpritePtr standing = set ? set->GetSprite(face->second.CharaAnimIndex, DirectionAnimationSet::kDown) : nullptr;
  // An unlisted title is an ordinary speaker without a face and stays silent; only a listed face
  // whose sprite is missing is logged.
  if (!standing) Log::Error("The face of {} does not exist", title);
  return standing;
}

}  // namespace vellmoor
