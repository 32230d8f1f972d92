// Pictures are named by numbers from the tables, which may name none.
#pragma once

#include <span>

#include "engine/render/Sprite.h"

namespace vellmoor {

/// Null outside the sheet.
inline SpritePtr PictureAt(std::span<const SpritePtr> sheet, int index) { return index >= 0 && index < std::ssize(sheet) ? sheet[index] : nullptr; }

}  // namespace vellmoor
