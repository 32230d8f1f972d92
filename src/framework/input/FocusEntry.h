// What buttons and highlight images share as members of a focus group.
#pragma once

#include "framework/input/eHardKeyButtonKind.h"

namespace vellmoor {

class Fields;

class FocusEntry {
 public:
  /// The focus may rest here.
  virtual bool IsSelectable() const = 0;
  virtual void SetFocused(bool isFocused, bool isFast) = 0;

  eHardKeyButtonKind HardKeyGroup = eHardKeyButtonKind::None;
  /// The entry's number within its group. The numbers need not be dense or in order.
  int HardKeyGroupIndex = -1;
  bool IsHardKeyEntry = false;

 protected:
  ~FocusEntry() = default;
  void DescribeGroup(Fields& fields);
  /// Marks the entry as having joined or left its group; false when that changes nothing or it has no group.
  bool MarkEntered(bool isEntered);
};

}  // namespace vellmoor
