// The advert bridge. The game shows no adverts, so it does no more than exist.
#pragma once

#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class TavroAdMob : public SingletonComponent<TavroAdMob> {};

}  // namespace vellmoor
