// The game's languages, and the strings derived from a language.
#pragma once

#include <string>

namespace vellmoor {

enum class eLocaleLanguage { JP = 0, EN = 1, CN = 2, TW = 3 };

/// Each function gives the empty string for a value that is no language.
struct eLocaleLanguageExtension {
  static constexpr int COUNT = 4;

  static bool IsDefined(int value) { return value >= 0 && value < COUNT; }
  /// The suffix of the language's string tables.
  static std::string GetEventName(eLocaleLanguage e);
  static std::string GetAndroidLanguage(eLocaleLanguage e);
  static std::string GetName(eLocaleLanguage e);
  /// The name of `getLanguage` for a reader of Japanese or English.
  static std::string GetNameNowLanguage(eLocaleLanguage e, eLocaleLanguage getLanguage);
};

}  // namespace vellmoor
