// Measures the frame rate and the heap.
#pragma once

#include <cstdint>

namespace vellmoor {

/// Times are seconds and sizes bytes.
class FrameMeter {
 public:
  void DebugInit(bool on);
  /// Once a frame.
  void DebugProc();

  bool FPScheckFlag = false;

  /// The mean frame rate of the last interval, and the sums toward the next.
  float fps_debug = 0, updateInterval = 0, timeleft = 0, accum = 0;
  int frames = 0;

  /// The last release of resources: its number, its time, the time since the one before, that frame's length, and the
  /// heap just before.
  int lastCollectNum = 0;
  float lastCollect = 0, delta = 0, lastDeltaTime = 0;
  std::int64_t collectAlloc = 0;

  std::int64_t allocMem = 0, peakAlloc = 0;
  /// The growth between the last two samples that saw any, and the last sample.
  std::int64_t allocRate = 0, lastAllocMemory = 0;
  float lastAllocSet = 0;

 protected:
  /// How often unused resources have been released.
  int collectionCount = 0;

 private:
  void MeasureFrameRate();
  void NoteCollection();
  void MeasureHeap();
};

}  // namespace vellmoor
