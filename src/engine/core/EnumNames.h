// The spelling of an `enum class`'s values, taken from the compiler, so that data files can use them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace vellmoor {

/// Names are looked for from -1 up to this value. Specialise it for an enumeration that goes higher.
template <class E>
inline constexpr int kLastEnumValue = 79;

namespace detail {

template <auto value>
constexpr std::string_view SpellingOf() {
  std::string_view text = __PRETTY_FUNCTION__;  // "... value = eKind::Name; ..." or "... value = (eKind)7]"
  text.remove_prefix(text.find("value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  const std::string_view last = text.substr(text.find_last_of(":)") + 1);
  return last[0] == '-' || (last[0] >= '0' && last[0] <= '9') ? std::string_view() : last;
}

template <class E, int... index>
constexpr auto SpellingsOf(std::integer_sequence<int, index...>) {
  return std::array<std::string_view, sizeof...(index)>{SpellingOf<static_cast<E>(index - 1)>()...};
}

template <class E>
inline constexpr auto kSpellings = SpellingsOf<E>(std::make_integer_sequence<int, kLastEnumValue<E> + 2>());

}  // namespace detail

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
  const int number = static_cast<int>(value);
  return number >= -1 && number <= kLastEnumValue<E> ? detail::kSpellings<E>[number + 1] : std::string_view();
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (int i = 0; !name.empty() && i <= kLastEnumValue<E> + 1; ++i)
    if (detail::kSpellings<E>[i] == name) return static_cast<E>(i - 1);
  return std::nullopt;
}

}  // namespace vellmoor
