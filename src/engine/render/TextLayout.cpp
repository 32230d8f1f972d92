/*
 * Turns marked-up text into lines of positioned glyphs. ParseMarkup resolves the tags into one
 * style per character, so the later steps see no markup. The constructor then has EndOfLine choose
 * where each line stops and SetLine place its glyphs, stacking the lines downward from 0. Line
 * breaks are looked up by character index, so they must come from the same parsed characters.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/render/Font.h"
#include "engine/text/Encoding.h"
#include "engine/text/LineBreaks.h"

namespace vellmoor {
namespace {

constexpr int kLargestFontSize = 300;
/// The baseline's depth in its line, in font sizes; it centres capitals and kanji.
constexpr float kAscent = 0.97f;

template <class T>
std::optional<T> ParseWhole(std::string_view text, int base) {
  T number{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // The number must take up the whole text: "12" passes, while "12px" and an empty text give
  // nothing.
  return error == std::errc() && stop == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The tags that are open at a point of the text.
class OpenTags {
 public:
  explicit OpenTags(GlyphStyle base) : base(base) {}

  /// Takes the text between the angle brackets; false when it is no tag.
  bool Apply(std::string_view tag) {
    // Counts the nesting, so an inner closing tag leaves the outer bold on. The floor at 0 keeps a
    // stray closing tag from cancelling a later opening one.
    if (tag == "b" || tag == "/b") return bold = std::max(0, bold + (tag == "b" ? 1 : -1)), true;
    if (tag == "i" || tag == "/i") return italic = std::max(0, italic + (tag == "i" ? 1 : -1)), true;
    if (tag == "/color") return Pop(colors);
    if (tag == "/size") return Pop(sizes);
    if (tag.starts_with("color=")) return Push(colors, ParseColor(tag.substr(6)));
    if (tag.starts_with("size=")) return Push(sizes, ParseWhole<int>(tag.substr(5), 10));
    return false;
  }

  GlyphStyle Style() const {
    // The clamp catches sizes from tags as well, where 0 or a negative number parses. A closing
    // tag cannot switch off the bold or italic of the base.
    return {std::clamp(sizes.empty() ? base.size : sizes.back(), 1, kLargestFontSize), base.bold || bold > 0,
            base.italic || italic > 0, colors.empty() ? base.color : colors.back(), base.font};
  }

 private:
  template <class T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    // A value that does not parse makes the tag count as plain text, so it stays visible.
    return value.has_value();
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    // A closing tag with nothing open is still a tag and disappears from the text.
    return true;
  }

  GlyphStyle base;
  int bold = 0, italic = 0;
  std::vector<Color> colors;
  std::vector<int> sizes;
};

std::u32string CodesOf(std::span<const StyledChar> characters) {
  std::u32string codes;
  for (const StyledChar& character : characters) codes += character.code;
  return codes;
}

float AdvanceOf(const StyledChar& c) {
  // Control characters, line feeds among them, take no width.
  return c.code < U' ' ? 0 : Font::Advance(c.code, c.style.bold, c.style.font) * c.style.size;
}

/// Where the line that starts at `start` ends. Blanks may hang over the edge; a word too long for a line is cut.
std::size_t EndOfLine(std::span<const StyledChar> text, const std::vector<bool>& breaks, std::size_t start,
                      float width) {
  // Keeps rounding in the summed advances from breaking a line that just fits.
  constexpr float kSlack = 0.01f;
  float x = 0;
  std::size_t lastBreak = start;
  for (std::size_t i = start; i < text.size(); ++i) {
    // The line feed belongs to the line that it ends.
    if (text[i].code == U'\n') return i + 1;
    // Without wrapping the list of breaks is empty, so it must not be read below.
    if (width <= 0) continue;
    x += AdvanceOf(text[i]);
    // With a width of 5 and advances of 1, "abc defg" overflows at "e" and goes back to the break
    // after the blank, index 4. Requiring i > start gives every line at least one character,
    // without which the caller's loop would not advance.
    if (x > width + kSlack && text[i].code != U' ' && i > start) return lastBreak > start ? lastBreak : i;
    if (breaks[i]) lastBreak = i + 1;
  }
  return text.size();
}

TextLayout::Line SetLine(std::span<const StyledChar> text, int emptySize, float top, bool trimBlanks) {
  while (!text.empty() && (text.back().code == U'\n' || (trimBlanks && text.back().code == U' ')))
    text = text.first(text.size() - 1);
  TextLayout::Line line;
  // An empty line takes its height from the given size, any other from its largest character.
  int size = text.empty() ? emptySize : 0;
  for (const StyledChar& character : text) {
    // The glyph stands at the width so far, before its own advance is added.
    line.glyphs.push_back({character, line.width});
    line.width += AdvanceOf(character);
    size = std::max(size, character.style.size);
  }
  line.baseline = top + size * kAscent;
  line.bottom = top + size * TextLayout::kLineHeight;
  return line;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  constexpr std::pair<std::string_view, unsigned> kNames[] = {
      {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},  {"green", 0x008000},
      {"blue", 0x0000FF},   {"lime", 0x00FF00},   {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF},
      {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080}, {"gray", 0x808080}};
  for (const auto& [name, rgb] : kNames)
    if (name == text) return Color::Rgb(rgb);
  // Six digits, or eight with the alpha last.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto digits = ParseWhole<unsigned>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // "#FF000080" splits into FF0000 and an alpha of 128 / 255.
  return text.size() == 7 ? Color::Rgb(*digits) : Color::Rgb(*digits >> 8).WithAlpha((*digits & 255) / 255.f);
}

std::vector<StyledChar> ParseMarkup(std::string_view text, GlyphStyle base, bool richText) {
  constexpr std::size_t kLongestTag = 24;
  const std::u32string codes = Utf8::Decode(text);
  std::vector<StyledChar> characters;
  OpenTags tags(base);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (richText && codes[i] == U'<') {
      // The closing bracket must be among the next 24 characters, so a lone "<" does not cause a
      // search through the whole text.
      const std::u32string_view rest = std::u32string_view(codes).substr(i + 1, kLongestTag);
      const std::size_t length = rest.find(U'>');
      if (length != rest.npos && tags.Apply(Utf8::Encode(rest.substr(0, length)))) {
        // Lands on the ">", and the loop's own step moves past it. For "<b>" at 0 the length is 1
        // and i becomes 2.
        i += length + 1;
        continue;
      }
    }
    // Also reached by a "<" that opens no valid tag, which is then kept like any other character.
    characters.push_back({codes[i], tags.Style()});
  }
  return characters;
}

// The base style does not matter, as only the codes are kept.
std::string StripMarkup(std::string_view text) { return Utf8::Encode(CodesOf(ParseMarkup(text, {}))); }

TextLayout::TextLayout(std::string_view text, const Options& options) {
  const std::vector<StyledChar> characters =
      ParseMarkup(text, {.size = options.fontSize, .bold = options.bold, .font = options.font}, options.richText);
  const bool wraps = options.wrapWidth > 0;
  const std::vector<bool> breaks = wraps ? FindLineBreaks(CodesOf(characters)) : std::vector<bool>();
  float top = 0;
  std::size_t start = 0;
  // Runs at least once, so an empty text still has one line with a height.
  do {
    const std::size_t end = EndOfLine(characters, breaks, start, options.wrapWidth);
    const auto part = std::span(characters).subspan(start, end - start);
    // Blanks at the end of a wrapped text's last line are kept and count towards its width.
    const Line& line = lines.emplace_back(SetLine(part, options.fontSize, top, wraps && end < characters.size()));
    size = {std::max(size.x, line.width), line.bottom};
    // Spacing stretches the step to the next line, not the line itself: a height of 24 at 1.5 puts
    // the next top 36 lower. The total height is therefore free of spacing after the last line.
    top += (line.bottom - top) * options.lineSpacing;
    start = end;
  } while (start < characters.size());
}

}  // namespace vellmoor
