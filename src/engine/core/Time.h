// The clocks. Both advance once a frame, so every reader in a frame sees the same time.
#pragma once

#include <cstdint>

namespace vellmoor {

class Time {
 public:
  static constexpr float kFixedStep = 1.0f / 60;

  /// Game seconds since the start, scaled by `scale`.
  static float Game() { return static_cast<float>(game); }
  /// Seconds since the start, whatever the scale.
  static float Real() { return static_cast<float>(real); }
  /// Game seconds of this frame; inside a fixed step, the fixed step.
  static float Delta() { return delta; }
  static float RealDelta() { return realDelta; }
  static std::int64_t Frame() { return frame; }

  static inline float scale = 1;
  /// Sixtieths of a second a frame (1 or 2). With 0, `targetFrameRate` paces the frames.
  static inline int syncCount = 1;
  static inline int targetFrameRate = 60;
  /// Real seconds that a frame should take under the two settings above.
  static double FramePeriod();

 private:
  friend class Engine;
  friend class TaskRunner;
  static inline double game = 0, real = 0;
  static inline float delta = 0, realDelta = 0;
  static inline std::int64_t frame = 0;
};

}  // namespace vellmoor
