#include "common/Language.h"

#include <gettext-po.h>

#include <algorithm>

#include "common/SpeechLayout.h"
#include "framework/util/Util.h"

namespace vellmoor::pack {
namespace {

constexpr std::string_view ClosingMarks = ".,!?'";
constexpr std::string_view HeroPlaceholder = "■しゅじんこう■";

// The library reports through plain functions, and must not be returned to after a fatal error.
void ReportCatalogueError(int severity, po_message_t, const char* file, size_t line, size_t, int, const char* text) {
  if (severity != PO_SEVERITY_WARNING) Fail({file ? file : "locale", static_cast<int>(line)}, "{}", text);
}

void ReportCatalogueConflict(int severity, po_message_t message, const char* file, size_t line, size_t column,
                             int isMultiline, const char* text, po_message_t, const char*, size_t, size_t, int,
                             const char*) {
  ReportCatalogueError(severity, message, file, line, column, isMultiline, text);
}

std::string TalkTag(const Token& tag, const Names& names) {
  if (tag.text == "hero") return std::string(HeroPlaceholder);
  if (tag.text == "/") return "%ie";
  return fmt::format("%isc:{}:f", names.Value("colour", tag));
}

/// Outside the talk window nothing reads its tags, so a span is written in the markup of the text itself.
std::string PlainTag(const Token& tag, const Names& names) {
  if (tag.text == "hero") Fail(tag.where, "only talk can show the hero's name");
  if (tag.text == "/") return "</color>";
  return fmt::format("<color=#{}>", Util::colorListString[names.Value("colour", tag)]);
}

/// Turns {hero}, {orange}...{/} , line feeds and form feeds into the marks that the game reads.
std::string ExpandMarkup(const std::string& text, const Location& where, StringEntry::Kind kind, const Names& names) {
  const auto expandTag = kind == StringEntry::Text ? PlainTag : TalkTag;
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const size_t end = text.find('}', i);
      if (end == std::string::npos) Fail(where, "a '{{' is never closed in \"{}\"", text);
      const std::string tag = text.substr(i + 1, end - i - 1);
      i = end;
      // The window may break a line at the end of a span, which would strand the punctuation after it.
      while (tag == "/" && i + 1 < text.size() && ClosingMarks.find(text[i + 1]) != std::string_view::npos) {
        result += text[++i];
      }
      result += expandTag({tag, where}, names);
    } else if (text[i] == '\n') {
      result += "%r";
    } else if (text[i] == '\f') {
      result += "%w%c";
    } else {
      result += text[i];
    }
  }
  return result;
}

/// The line of each entry's translation, in the order of the file: the library does not tell.
std::vector<int> TranslationLines(const std::filesystem::path& catalogue) {
  std::vector<int> lines;
  int number = 0;
  for (const std::string& line : Split(ReadFile(catalogue), '\n')) {
    ++number;
    if (line.starts_with("msgstr ") || line.starts_with("#~ msgstr ")) lines.push_back(number);
  }
  return lines;
}

}  // namespace

std::vector<Language> Language::LoadAll(const Sources& sources) {
  const Language known[] = {{"ja", "_jp"}, {"zh_CN", "_cn"}, {"zh_TW", "_tw"}};
  for (const auto& entry : sources.Entries("locale")) {
    if (std::ranges::find(known, entry.filename().string(), &Language::code) != std::end(known)) continue;
    Fail({entry.string()}, "the game has no such language; catalogues go in locale/ja, zh_CN or zh_TW");
  }
  std::vector<Language> languages = {Language("", "_en")};
  for (Language language : known) {
    const auto catalogues = sources.AllFiles("locale/" + language.code, ".po");
    for (const auto& file : catalogues) language.LoadCatalogue(file);
    if (!catalogues.empty() || language.code == "ja") languages.push_back(std::move(language));
  }
  return languages;
}

void Language::LoadCatalogue(const std::filesystem::path& file) {
  static const po_xerror_handler handler = {ReportCatalogueError, ReportCatalogueConflict};
  const std::unique_ptr<po_file, decltype(&po_file_free)> catalogue(po_file_read(file.c_str(), &handler), po_file_free);
  if (!catalogue) Fail({file.string()}, "cannot be read");
  const std::unique_ptr<struct po_message_iterator, decltype(&po_message_iterator_free)> messages(
      po_message_iterator(catalogue.get(), nullptr), po_message_iterator_free);
  const std::vector<int> lines = TranslationLines(file);
  for (size_t index = 0; const po_message_t message = po_next_message(messages.get()); ++index) {
    const std::string text = po_message_msgstr(message);
    if (text.empty() || po_message_is_obsolete(message) || po_message_is_fuzzy(message)) continue;
    translations_[po_message_msgid(message)].push_back({text, {file.string(), index < lines.size() ? lines[index] : 0}});
  }
}

Token Language::Translate(const StringEntry& entry) {
  const Token english{entry.english, entry.where};
  if (code.empty() || english.text.empty() || english.text == "{hero}") return english;
  const auto found = translations_.find(english.text);
  if (found == translations_.end()) {
    untranslated.push_back(entry);
    return english;
  }
  // The same English may want different words in different scenes: the catalogue named like the source has first say.
  const auto stem = [](const Token& text) { return std::filesystem::path(text.where.file).stem(); };
  const auto own = std::ranges::find(found->second, stem(english), stem);
  return own != found->second.end() ? *own : found->second.front();
}

std::string Language::Wording(const StringEntry& entry, const Names& names) {
  if (entry.kind == StringEntry::Name) return entry.english;
  const Token wording = Translate(entry);
  const std::string& text = wording.text;
  if (text == "{hero}" && entry.kind == StringEntry::Text) return std::string(HeroPlaceholder);  // as a speaker
  if (entry.kind != StringEntry::Speech) return ExpandMarkup(text, wording.where, entry.kind, names);
  // The game lays out English itself.
  return ExpandMarkup(code.empty() ? text : LayOutSpeech(text), wording.where, entry.kind, names) + "%w%k";
}

}  // namespace vellmoor::pack
