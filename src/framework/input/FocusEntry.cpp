#include "framework/input/FocusEntry.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

void FocusEntry::DescribeGroup(Fields& fields) {
  fields("HardKeyGroup", HardKeyGroup);
  fields("HardKeyGroupIndex", HardKeyGroupIndex);
}

bool FocusEntry::MarkEntered(bool isEntered) {
  if (IsHardKeyEntry == isEntered || HardKeyGroup <= eHardKeyButtonKind::None) return false;
  IsHardKeyEntry = isEntered;
  return true;
}

}  // namespace vellmoor
