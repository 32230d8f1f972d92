/*
 * Finds installed fonts through fontconfig, and measures and draws their glyphs with SDL_ttf. A
 * FontId is a position in one growing list of typefaces, whose first entry has the default
 * patterns. Advances are remembered as fractions of the font size, while pictures are drawn anew
 * on each call. A face has a single SDL_ttf font that is switched between sizes and styles, so
 * what At returns keeps its settings only until the next At on that face.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/sdl/Handles.h"

namespace vellmoor {
namespace {

/// Advances are measured once, this large, so that a text breaks its lines alike on every screen.
constexpr int kMeasuringSize = 500;

/// An installed font, opened when it is first needed.
class Face {
 public:
  explicit Face(std::string pattern) : pattern(std::move(pattern)) {}

  bool Has(char32_t code) { return TTF_GlyphIsProvided32(Opened(), code); }
  TTF_Font* At(int newSize, bool italic) {
    TTF_Font* opened = Opened();
    // `size` mirrors what the font is set to, which spares setting the same size again.
    if (std::exchange(size, newSize) != newSize) TTF_SetFontSize(opened, size);
    TTF_SetFontStyle(opened, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    return opened;
  }

 private:
  using PatternPtr = std::unique_ptr<FcPattern, Destroyer<FcPatternDestroy>>;

  TTF_Font* Opened() {
    if (font) return font.get();
    const PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    // fontconfig needs both substitutions before a match: they apply the user's configuration and
    // fill in what the pattern leaves open.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    // This gives the closest installed font, so a family that is not installed usually yields a
    // substitute and not an error.
    const PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result));
    // The string belongs to `match` and must not be used after it is gone.
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch &&
        (TTF_WasInit() || TTF_Init() == 0)) {
      // Chooses the face in a file that holds several; without an entry it stays 0.
      FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
      font.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), size, index));
    }
    if (!font) throw DataError(fmt::format("no font for '{}'; install fonts-mplus and fonts-noto-cjk", pattern));
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font.get();
  }

  std::string pattern;
  std::unique_ptr<TTF_Font, Destroyer<TTF_CloseFont>> font;
  int size = kMeasuringSize;
};

struct FacePatterns {
  void Describe(Fields& fields) {
    fields("regular", regular);
    fields("bold", bold);
  }

  std::string regular = "M PLUS 2:medium", bold = "M PLUS 2:extrabold";
};

/// Both arrays are indexed by boldness.
struct Typeface {
  Typeface(std::string_view name, const FacePatterns& patterns)
      : name(name), faces{Face(patterns.regular), Face(patterns.bold)} {}

  std::string name;
  Face faces[2];
  std::unordered_map<char32_t, float> advances[2];
};

/// Indexed by `FontId`.
std::deque<Typeface>& Typefaces() {
  // Adding at the end of a deque leaves references to its elements valid, so a Typeface& survives
  // a later Load.
  static std::deque<Typeface> loaded;
  if (loaded.empty()) loaded.emplace_back("", FacePatterns());
  return loaded;
}

Typeface& TypefaceOf(FontId font) { return Typefaces().at(static_cast<std::size_t>(font)); }

Face& FaceFor(char32_t code, bool bold, FontId font) {
  Face& main = TypefaceOf(font).faces[bold];
  static Face fallback[] = {Face("Noto Sans CJK JP"), Face("Noto Sans CJK JP:bold")};
  // The fallback is opened only once a character is absent from the main face, and is not itself
  // asked whether it has it.
  return main.Has(code) ? main : fallback[bold];
}

/// Drops the clear margins of a glyph's picture.
Font::Raster Cropped(const Bitmap& cell, int left, int top) {
  // The bounds start inside out, so maxX is still -1 if no pixel has any alpha, as with a space.
  int minX = cell.width, maxX = -1, minY = cell.height, maxY = -1;
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      if (cell.At(x, y)[3] == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = y;
    }
  }
  if (maxX < 0) return {};
  Bitmap ink(maxX - minX + 1, maxY - minY + 1);
  for (int y = 0; y < ink.height; ++y) std::memcpy(ink.At(0, y), cell.At(minX, minY + y), 4 * ink.width);
  // `left` counts rightwards and `top` upwards, while rows count down. With left 0, top 40 and ink
  // from column 3 and row 12, the result is 3 and 28.
  return {std::move(ink), left + minX, top - minY};
}

}  // namespace

FontId Font::Load(std::string_view name) {
  std::deque<Typeface>& loaded = Typefaces();
  // A name that is not in the list gives the index that the new entry will get.
  const auto index = std::ranges::find(loaded, name, &Typeface::name) - loaded.begin();
  if (index == std::ssize(loaded)) {
    FacePatterns patterns;
    // Filled before the list grows, so a file that fails to load leaves no entry behind.
    Fields::Fill(patterns, Value::Load(name));
    loaded.emplace_back(name, patterns);
  }
  return static_cast<FontId>(index);
}

float Font::Advance(char32_t code, bool bold, FontId font) {
  const auto [entry, isNew] = TypefaceOf(font).advances[bold].try_emplace(code);
  if (isNew) {
    int advance = 0;
    // Measured upright, so italic text advances alike.
    TTF_GlyphMetrics32(FaceFor(code, bold, font).At(kMeasuringSize, false), code, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    // An advance of 250 at size 500 is kept as 0.5, to be multiplied by the size in use.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Font::Raster Font::Rasterize(char32_t code, int pixelSize, bool bold, bool italic, FontId typeface) {
  TTF_Font* font = FaceFor(code, bold, typeface).At(pixelSize, italic);
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
  const SurfacePtr cell(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
  // The cell begins at the origin, or left of it for a glyph that reaches there: a minX of 3 gives
  // 0, and cropping the blank columns adds the 3 again. Likewise its top is the ascent, or the
  // glyph's own top where that is higher.
  return Cropped(BitmapOf(cell.get()), std::min(minX, 0), std::max(maxY, TTF_FontAscent(font)));
}

}  // namespace vellmoor
