// The music of each fixed role.
#pragma once

#include "framework/audio/AUDIO.h"
#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class BgmList : public SingletonComponent<BgmList> {
 public:
  void Describe(Fields& fields) override;

  eBgmName resultJingle = eBgmName::none;
  eBgmName titleBgm = eBgmName::none;
};

}  // namespace vellmoor
