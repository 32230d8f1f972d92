/*
 * Hashes everything that a frame draws into a grid of patches, so that two frames can be compared
 * without looking at pixels. The constructor stamps each command's hash on the patches under its
 * visible bounds, and ChangesSince gathers the patches that differ into one rectangle per sector.
 * Mixing depends on order, so the batches must already be in drawing order.
 */
#include "engine/render/ScreenPrint.h"

#include <algorithm>
#include <string_view>

namespace vellmoor {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t more) {
  hash = (hash ^ more) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 29;
}

/// Only for types without padding.
template <class... Parts>
std::uint64_t HashOf(const Parts&... parts) {
  std::uint64_t hash = 0;
  ((hash = Mix(hash, std::hash<std::string_view>()({reinterpret_cast<const char*>(&parts), sizeof parts}))), ...);
  return hash;
}

}  // namespace

ScreenPrint::ScreenPrint(const DrawList& list, int width, int height)
    : columns((width + kPatchSize - 1) / kPatchSize),
      rows((height + kPatchSize - 1) / kPatchSize),
      patches(columns * rows, HashOf(list.background)) {
  for (const DrawList::Batch& batch : list.batches) {
    for (const DrawList::Command& c : list.CommandsOf(batch)) {
      // The version also changes when a texture's pixels do, which its address would not show.
      const std::uint64_t picture = c.texture ? c.texture->Version() : 0;
      Stamp(c.Bounds().Intersection(batch.clip), HashOf(picture, c.source, c.corners, c.color, c.blend, batch.clip));
    }
  }
}

void ScreenPrint::Stamp(const Rect& area, std::uint64_t mark) {
  if (area.width <= 0 || area.height <= 0) return;
  // Clamped to the grid, as pictures may reach past the screen's edge.
  const int right = std::min(columns - 1, ToInt(area.XMax() / kPatchSize));
  const int top = std::min(rows - 1, ToInt(area.YMax() / kPatchSize));
  for (int row = std::max(0, ToInt(area.y / kPatchSize)); row <= top; ++row)
    for (int column = std::max(0, ToInt(area.x / kPatchSize)); column <= right; ++column)
      patches[row * columns + column] = Mix(patches[row * columns + column], mark);
}

std::vector<Rect> ScreenPrint::ChangesSince(const ScreenPrint& earlier) const {
  // Every rectangle costs a pass over the list, so there is one for each of a few sectors and not for each patch.
  constexpr int kSectorsAcross = 3, kSectorsUp = 2;
  std::vector<Rect> changes(kSectorsAcross * kSectorsUp);
  for (int patch = 0; patch < columns * rows; ++patch) {
    // A different number of patches, as in a print made by default, makes every patch count as
    // changed.
    if (earlier.patches.size() == patches.size() && earlier.patches[patch] == patches[patch]) continue;
    const int column = patch % columns, row = patch / columns;
    // With 60 columns and 34 rows, the patch at column 20, row 17 falls into sector 1 * 3 + 1 = 4.
    Rect& change = changes[row * kSectorsUp / rows * kSectorsAcross + column * kSectorsAcross / columns];
    const Vec2 low = Vec2(column, row) * float{kPatchSize}, high = low + float{kPatchSize};
    // Patches come row by row from the bottom, so the first one fixes the lower edge and the
    // latest one the upper edge.
    change = change.width == 0 ? Rect::Between(low, high)
                               : Rect::Between({std::min(low.x, change.x), change.y}, {std::max(high.x, change.XMax()), high.y});
  }
  std::erase(changes, Rect());
  return changes;
}

}  // namespace vellmoor
