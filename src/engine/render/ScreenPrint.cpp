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
      const std::uint64_t picture = c.texture ? c.texture->Version() : 0;
      Stamp(c.Bounds().Intersection(batch.clip), HashOf(picture, c.source, c.corners, c.color, c.blend, batch.clip));
    }
  }
}

void ScreenPrint::Stamp(const Rect& area, std::uint64_t mark) {
  if (area.width <= 0 || area.height <= 0) return;
  const int right = std::min(columns - 1, ToInt(area.XMax() / kPatchSize));
  const int top = std::min(rows - 1, ToInt(area.YMax() / kPatchSize));
  for (int row = std::max(0, ToInt(area.y / kPatchSize)); row <= top; ++row)
    for (int column = std::max(0, ToInt(area.x / kPatchSize)); column <= right; ++column)
      patches[row * columns + column] = Mix(patches[row * columns + column], mark);
}

bool ScreenPrint::Differs(const ScreenPrint& earlier, int patch) const {
  return earlier.patches.size() != patches.size() || earlier.patches[patch] != patches[patch];
}

float ScreenPrint::ShareChangedSince(const ScreenPrint& earlier) const {
  int changed = 0;
  for (int patch = 0; patch < columns * rows; ++patch) changed += Differs(earlier, patch);
  return Progress(changed, columns * rows);
}

std::vector<Rect> ScreenPrint::ChangesSince(const ScreenPrint& earlier) const {
  std::vector<Rect> changes;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int first = column;
      while (column < columns && Differs(earlier, row * columns + column)) ++column;
      if (column == first) continue;
      const Rect run = Rect::Between(Vec2(first, row) * float{kPatchSize}, Vec2(column, row + 1) * float{kPatchSize});
      const auto below = std::ranges::find_if(
          changes, [&run](const Rect& r) { return r.x == run.x && r.width == run.width && r.YMax() == run.y; });
      if (below != changes.end()) {
        below->height += run.height;
      } else {
        changes.push_back(run);
      }
    }
  }
  return changes;
}

}  // namespace vellmoor
