// What has been read once, by resource name. All caches are emptied when the engine stops.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vellmoor {

class Caches {
 public:
  /// There is one cache for each type.
  template <class T>
  static std::map<std::string, T, std::less<>>& Of() {
    static std::map<std::string, T, std::less<>> cache = [] {
      clearers.push_back([] { Of<T>().clear(); });
      return std::map<std::string, T, std::less<>>();
    }();
    return cache;
  }
  static void ClearAll() {
    for (const auto clear : clearers) clear();
  }

 private:
  static inline std::vector<void (*)()> clearers;
};

}  // namespace vellmoor
