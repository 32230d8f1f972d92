// Loaded clips by name; the oldest make room for new ones.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"

namespace vellmoor {

class ClipCache {
 public:
  struct KeepData {
    std::string Key;
    std::string ResName;
    AudioClipPtr Clip;  ///< Null when there is no such resource.
  };

  /// `overLimitMessage` is logged when a list is refused.
  ClipCache(std::string folder, std::string overLimitMessage)
      : folder(std::move(folder)), overLimitMessage(std::move(overLimitMessage)) {}

  bool ContainsKey(const std::string& name) const { return Find(name) != nullptr; }
  const std::vector<KeepData>& Entries() const { return entries; }

  AudioClipPtr Load(const std::string& name, int limit);
  /// A list longer than the limit is refused whole.
  void Load(std::span<const std::string> names, bool isReset, int limit);
  /// Evicts entries so that `count` more fit within the limit.
  void MakeRoom(int count, int limit);
  void Clear() { entries.clear(); }

 private:
  const KeepData* Find(const std::string& name) const;
  void Add(const std::string& name);

  std::string folder;
  std::string overLimitMessage;
  std::vector<KeepData> entries;
};

}  // namespace vellmoor
