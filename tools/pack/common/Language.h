#pragma once

#include "common/EventFile.h"
#include "common/Sources.h"

namespace vellmoor::pack {

/// One language that the string tables are written in: English as it stands in the sources, or a translation of it.
class Language {
 public:
  /// English, Japanese, and any other language that has catalogues under locale/.
  static std::vector<Language> LoadAll(const Sources& sources);

  /// The entry as the game reads it. A text without a translation stays English and is noted in `untranslated`.
  std::string Wording(const StringEntry& entry, const Names& names);

  std::string code;    ///< "ja"; empty for English.
  std::string suffix;  ///< Ends the names of its string tables.
  std::vector<StringEntry> untranslated;

 private:
  Language(std::string code, std::string suffix) : code(std::move(code)), suffix(std::move(suffix)) {}
  void LoadCatalogue(const std::filesystem::path& file);
  Token Translate(const StringEntry& entry);

  std::map<std::string, std::vector<Token>> translations_;  // by their English
};

}  // namespace vellmoor::pack
