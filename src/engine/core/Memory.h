// What the program has allocated.
#pragma once

#include <cstdint>

namespace vellmoor {

std::int64_t HeapBytesInUse();

}  // namespace vellmoor
