// The times of day in which a map can be drawn.
#pragma once

namespace vellmoor {

enum class eTileSetKind { Noon = 0, Night = 1, Sepia = 2 };

}  // namespace vellmoor
