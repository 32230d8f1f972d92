// Turns marked-up text into placed glyphs.
//
// The markup: <color=#rrggbb> (or #rrggbbaa, or a common colour name), <b>, <i> and <size=n>, nested at will. An
// unclosed tag lasts to the end; anything else between angle brackets is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontId.h"

namespace vellmoor {

struct GlyphStyle {
  int size = 0;
  bool bold = false, italic = false;
  /// Unset: the text's own colour.
  std::optional<Color> color;
  FontId font = FontId::Default;
};

struct StyledChar {
  char32_t code;
  GlyphStyle style;
};

std::vector<StyledChar> ParseMarkup(std::string_view text, GlyphStyle base, bool richText = true);
/// The text as a reader sees it.
std::string StripMarkup(std::string_view text);
/// "#rrggbb", "#rrggbbaa" or a common colour name.
std::optional<Color> ParseColor(std::string_view text);

class TextLayout {
 public:
  /// A line is this many times its font size high, before line spacing.
  static constexpr float kLineHeight = 1.2f;

  struct Options {
    int fontSize = 28;
    bool bold = false;
    bool richText = true;
    float lineSpacing = 1;
    /// Lines are broken, by the rules of English and Japanese, to stay within this; 0 never breaks.
    float wrapWidth = 0;
    FontId font = FontId::Default;
    bool operator==(const Options&) const = default;
  };
  struct Glyph {
    StyledChar character;
    float x;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    /// Both downward from the top of the text.
    float baseline = 0, bottom = 0;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const Options& options);

  std::vector<Line> lines;
  Vec2 size;
};

}  // namespace vellmoor
