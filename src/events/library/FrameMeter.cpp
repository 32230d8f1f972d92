/*
 * Averages the frame rate, notes releases of resources and samples the growth of the heap.
 * DebugInit switches the measuring on or off, and DebugProc then takes the three steps in turn.
 * NoteCollection has to run before MeasureHeap, because it takes `allocMem` as the heap size
 * measured on the previous call.
 */
#include "events/library/FrameMeter.h"

#include <algorithm>
#include <utility>

#include "engine/core/Memory.h"
#include "engine/core/Time.h"

namespace vellmoor {
namespace {

constexpr float kFrameRateInterval = 0.5f, kHeapInterval = 0.3f, kLongAgo = -9999;

}  // namespace

void FrameMeter::DebugInit(bool on) {
  if (on) {
    FrameMeter fresh;
    fresh.collectionCount = collectionCount;
    *this = fresh;
    updateInterval = timeleft = kFrameRateInterval;
    // Makes the first heap sample due at once.
    lastAllocSet = kLongAgo;
  }
  FPScheckFlag = on;
}

void FrameMeter::DebugProc() {
  if (!FPScheckFlag) return;
  MeasureFrameRate();
  NoteCollection();
  MeasureHeap();
}

void FrameMeter::MeasureFrameRate() {
  if (Time::Delta() <= 0) return;  // The game's clock stands still.
  timeleft -= Time::Delta();
  // The frame time is scaled, so the scale is divided by it to get the real rate: 0.04 seconds at
  // scale 2 count as 50.
  accum += Time::scale / Time::Delta();
  ++frames;
  if (timeleft > 0) return;
  fps_debug = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
  timeleft = updateInterval;
}

void FrameMeter::NoteCollection() {
  if (std::exchange(lastCollectNum, collectionCount) == collectionCount) return;
  delta = Time::Real() - std::exchange(lastCollect, Time::Real());
  lastDeltaTime = Time::Delta();
  collectAlloc = allocMem;
}

void FrameMeter::MeasureHeap() {
  allocMem = HeapBytesInUse();
  peakAlloc = std::max(peakAlloc, allocMem);
  if (Time::Real() - lastAllocSet <= kHeapInterval) return;
  const std::int64_t growth = allocMem - std::exchange(lastAllocMemory, allocMem);
  lastAllocSet = Time::Real();
  if (growth >= 0) allocRate = growth;
}

}  // namespace vellmoor
