/*
 * Plays an effect by role: the caller passes a pointer to a member, Play reads the id from the
 * scene's SeList and hands it to AudioManager.
 */
#include "framework/audio/SeList.h"

#include "engine/scene/Fields.h"
#include "framework/audio/AudioManager.h"

namespace vellmoor {

void SeList::Play(eSeName SeList::*role) {
  const SeList* roles = Find();
  AudioManager* audio = AudioManager::Find();
  // A role left at none needs no test here, because its name is "none" and PlaySe ignores that.
  if (roles && audio) audio->PlaySe(roles->*role);
}

void SeList::Describe(Fields& fields) {
  fields("talkStart", talkStart);
  fields("talkNow", talkNow);
  fields("playerMapCollision", playerMapCollision);
  fields("buttonDefault", buttonDefault);
  fields("encountSe", encountSe);
  fields("damageSe", damageSe);
  fields("windowScaleLimit", windowScaleLimit);
  fields("canselSe", canselSe);
  fields("cameraSe", cameraSe);
  fields("escapeSe", escapeSe);
  fields("shopSe", shopSe);
  fields("levelUpSe", levelUpSe);
  fields("recovarySe", recovarySe);
  fields("getSe", getSe);
  fields("cursorSe", cursorSe);
}

}  // namespace vellmoor
