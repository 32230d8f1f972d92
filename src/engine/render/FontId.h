// Names a typeface. `Font::Load` hands out all but the game's own.
#pragma once

namespace vellmoor {

enum class FontId { Default };

}  // namespace vellmoor
