// Walking a list of references while its members may add to it or leave it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace vellmoor {

/// A copy without the entries that are gone. Its pointers are good until the end of the frame.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
  std::vector<T*> live;
  live.reserve(list.size());
  for (T* entry : list)
    if (entry) live.push_back(entry);
  return live;
}

}  // namespace vellmoor
