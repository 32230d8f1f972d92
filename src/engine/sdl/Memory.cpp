/*
 * Reads glibc's heap counters, with mapped blocks added, and hands free memory back to the system.
 */
#include "engine/core/Memory.h"

#include <malloc.h>

namespace vellmoor {

std::int64_t HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace vellmoor
