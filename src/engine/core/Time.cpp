/*
 * Derives the frame length from the pacing settings: `syncCount` 2 gives 1/30 s.
 */
#include "engine/core/Time.h"

namespace vellmoor {

double Time::FramePeriod() {
  if (syncCount > 0) return syncCount / 60.0;
  return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
}

}  // namespace vellmoor
