// Paces the frames, holds the time scale and gathers the game time from which play time is taken.
#pragma once

#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class Text;

/// Setting a field changes nothing until the matching Update function hands it to the engine.
class FPSManager : public SingletonComponent<FPSManager> {
 public:
  /// The number of vertical blanks a frame; with none, the target frame rate applies.
  enum class eSyncType { NonSync = 0, Sync = 1, HalfSync = 2 };

  void UpdateFrameRateSyncCount() const;
  void UpdateTargetFrameRate() const;
  void ChangeTargetFrameRate(int value);
  void UpdateTimeScale() const;
  void ChangeTimeScale(float value);
  /// The player's low-frame-rate option. `targetFrameRate` stays the full rate.
  void SetHalfRate(bool isHalf);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  bool isEnable = true;  ///< Frames are counted for the rate display.
  eSyncType frameRateSyncType = eSyncType::Sync;
  int targetFrameRate = 30;
  float gameSpeed = 1;
  bool IsFpsShow = false;
  Ref<Text> FpsText;
  int FrameCount = 0;
  float NextTime = 0;  ///< Real time at which the current counting second ends.
  float Duration = 0;  ///< Game time since the play-time counter last took it.
};

}  // namespace vellmoor
