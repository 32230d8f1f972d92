// Filters the item table for the lists.
#pragma once

#include <vector>

#include "menus/MenuSupport.h"

namespace vellmoor::menus {

/// The rows that pass, in table order. An item's row is its id.
template <class Filter>
std::vector<int> ItemRows(Filter passes) {
  std::vector<int> rows;
  for (int row = 0; row < Data().GetItemArrayLength(); ++row) {
    if (passes(row)) rows.push_back(row);
  }
  return rows;
}

}  // namespace vellmoor::menus
