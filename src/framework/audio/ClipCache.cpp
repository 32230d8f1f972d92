/*
 * Keeps clips in the order they were loaded and evicts from the front. Asking for a held clip does
 * not move it back, so age counts, not last use. A failed load is kept as a null clip and not
 * repeated while its entry stays.
 */
#include "framework/audio/ClipCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace vellmoor {

const ClipCache::KeepData* ClipCache::Find(const std::string& name) const {
  const auto entry = std::ranges::find(entries, name, &KeepData::Key);
  return entry == entries.end() ? nullptr : &*entry;
}

void ClipCache::Add(const std::string& name) {
  if (!ContainsKey(name)) entries.push_back({name, folder + name, AudioClip::Load(folder + name)});
}

AudioClipPtr ClipCache::Load(const std::string& name, int limit) {
  if (!ContainsKey(name)) MakeRoom(1, limit);
  Add(name);
  return Find(name)->Clip;
}

void ClipCache::Load(std::span<const std::string> names, bool isReset, int limit) {
  const int count = static_cast<int>(names.size());
  // Tested before Clear, so a refused list leaves the held clips alone.
  if (count > limit) return Log::Warning("{}", overLimitMessage);
  if (isReset) Clear();
  MakeRoom(count, limit);
  for (const std::string& name : names) Add(name);
}

void ClipCache::MakeRoom(int count, int limit) {
  const int held = static_cast<int>(entries.size());
  if (count <= 0) return;
  if (held < count) return Clear();
  entries.erase(entries.begin(), entries.begin() + std::clamp(count + held - limit, 0, held));
}

}  // namespace vellmoor
