/*
 * Reads an entry's focus group from its fields, by key name first and otherwise as a plain value,
 * and keeps the flag that says whether the entry has joined.
 */
#include "framework/input/FocusEntry.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

namespace {

/// The keys come in runs that lie too far apart for `EnumFromName`; no run is longer than this.
constexpr int kLongestRun = 32;

template <int first, int... offset>
std::optional<eHardKeyButtonKind> FindInRun(std::string_view name, std::integer_sequence<int, offset...>) {
  // Offsets 0 to 31 are expanded into one spelling each, so position i in the array belongs to the
  // value first + i.
  const std::array spellings{detail::SpellingOf<static_cast<eHardKeyButtonKind>(first + offset)>()...};
  for (int i = 0; i < kLongestRun; ++i)
    if (spellings[i] == name) return static_cast<eHardKeyButtonKind>(first + i);
  return std::nullopt;
}

template <eHardKeyButtonKind... first>
std::optional<eHardKeyButtonKind> FindInRuns(std::string_view name) {
  // All runs are searched before the loop starts; the loop then takes the first hit in the listed
  // order.
  for (const auto key : {FindInRun<static_cast<int>(first)>(name, std::make_integer_sequence<int, kLongestRun>())...})
    if (key) return key;
  return std::nullopt;
}

std::optional<eHardKeyButtonKind> GroupNamed(std::string_view name) {
  using enum eHardKeyButtonKind;
  if (name.empty()) return std::nullopt;
  return FindInRuns<None, Common_Item_List, Common_Skill_List, Comon_Consume_Top, Field_Review, Shop_List,
                    Battle_Command, Menu_Top_Sel, Title_Main>(name);
}

}  // namespace

void FocusEntry::DescribeGroup(Fields& fields) {
  if (const Value* group = fields.Take("HardKeyGroup")) {
    if (const auto named = GroupNamed(group->text)) {
      HardKeyGroup = *named;
    } else {
      fields.Read(*group, HardKeyGroup);
    }
  }
  fields("HardKeyGroupIndex", HardKeyGroupIndex);
}

bool FocusEntry::MarkEntered(bool isEntered) {
  // Fails on a repeated call, so a caller that registers only on true does so once.
  if (IsHardKeyEntry == isEntered || HardKeyGroup <= eHardKeyButtonKind::None) return false;
  IsHardKeyEntry = isEntered;
  return true;
}

}  // namespace vellmoor
