// The bounds test for an index that comes from data or from a caller.
#pragma once

#include <iterator>

namespace vellmoor {

template <class List>
bool IsIndexOf(int index, const List& list) {
  return index >= 0 && index < std::ssize(list);
}

}  // namespace vellmoor
