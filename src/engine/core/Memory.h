// What the program has allocated.
#pragma once

#include <cstdint>

namespace vellmoor {

std::int64_t HeapBytesInUse();
/// Hands the freed memory between allocations back to the system. It takes a moment, so only between scenes.
void ReturnFreedMemory();

}  // namespace vellmoor
