// The sound effect of each fixed role; a role that the scene leaves unset is silent.
#pragma once

#include "framework/audio/AUDIO.h"
#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class SeList : public SingletonComponent<SeList> {
 public:
  /// Plays a role's sound: `SeList::Play(&SeList::canselSe);`.
  static void Play(eSeName SeList::*role);

  void Describe(Fields& fields) override;

  eSeName talkStart = eSeName::none;
  eSeName talkNow = eSeName::none;
  eSeName playerMapCollision = eSeName::none;
  eSeName buttonDefault = eSeName::none;
  eSeName encountSe = eSeName::none;
  eSeName damageSe = eSeName::none;
  eSeName windowScaleLimit = eSeName::none;
  eSeName canselSe = eSeName::none;
  eSeName cameraSe = eSeName::none;
  eSeName escapeSe = eSeName::none;
  eSeName shopSe = eSeName::none;
  eSeName levelUpSe = eSeName::none;
  eSeName recovarySe = eSeName::none;
  eSeName getSe = eSeName::none;
  eSeName cursorSe = eSeName::none;
};

}  // namespace vellmoor
