/*
 * Lays a text out, aligns it in its node and draws it glyph by glyph in up to three coats.
 * `Layout` keeps its result and redoes it only when the text, the options or the box differ.
 * `TextRect` and `Draw` read the kept `layout` directly, so `Layout` has to run before they do.
 * Measuring uses glyphs at their plain size, drawing uses glyphs made for the screen's scale.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/render/Glyphs.h"
#include "engine/scene/Fields.h"

namespace vellmoor {
namespace {

/// One coat of a text: its shadow, its outline or its face.
struct Coat {
  Color color;
  Vec2 offset;
  // In screen pixels; 0 takes the plain glyph.
  int outline = 0;
  // Set for the face alone, so markup leaves the shadow and the outline in their own colours.
  bool takesMarkupColors = false;
};

void DrawLine(DrawList& list, const Placement& placement, const TextLayout::Line& line, Vec2 start, const Coat& coat) {
  const float scale = placement.pixelScale;
  // Glyphs come in screen pixels, so the scale is taken out before `toScreen` puts it in: size 20
  // at scale 2 is a 40 pixel glyph drawn at half size.
  Affine glyphToScreen = placement.toScreen * Affine::From({}, Vec2(1 / scale));
  for (const auto& [character, x] : line.glyphs) {
    if (character.code <= U' ') continue;
    const GlyphStyle& style = character.style;
    const int pixelSize = std::max(1, ToInt(style.size * scale + 0.5f));
    const auto& glyph = Glyphs::Get({character.code, pixelSize, style.bold, style.italic, coat.outline, style.font});
    if (!glyph.texture) continue;
    // Glyphs are sharp only on whole pixels.
    const Vec2 pen = placement.toScreen(start + coat.offset + Vec2(x, 0));
    glyphToScreen.origin = {std::round(pen.x), std::round(pen.y)};
    const bool ownColor = coat.takesMarkupColors && style.color;
    // The coat's alpha still counts, so coloured words fade with the rest.
    const Color color = ownColor ? style.color->WithAlpha(style.color->a * coat.color.a) : coat.color;
    list.Add(glyph.texture, glyph.source, glyph.target, glyphToScreen, color);
  }
}

/// What the glyphs cover, from the bottom left of the layout; all of it when they are blank.
Rect InkOf(const TextLayout& layout, float lineAlignment) {
  // Starts inside out, so the first visible glyph sets both corners. Without one, `low` stays
  // above `high` and the last line falls back to the whole layout.
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 start((layout.size.x - line.width) * lineAlignment, layout.size.y - line.baseline);
    for (const auto& [character, x] : line.glyphs) {
      if (character.code <= U' ') continue;
      const GlyphStyle& style = character.style;
      const auto& glyph =
          Glyphs::Get({character.code, std::max(1, style.size), style.bold, style.italic, 0, style.font});
      if (!glyph.texture) continue;
      low = glm::min(low, start + Vec2(x, 0) + glyph.target.Min());
      high = glm::max(high, start + Vec2(x, 0) + glyph.target.Max());
    }
  }
  return low.x < high.x ? Rect::Between(low, high) : Rect::Between({}, layout.size);
}

}  // namespace

TextLayout::Options Text::OptionsFor(float wrapWidth) const {
  return {fontSize, bold, richText, lineSpacing, wrapWidth, font};
}

// When wrapping or shrinking, the layout depends on the node's width, so the text is measured at
// its full font size without a limit.
float Text::PreferredWidth() const { return wrap || shrinkToFit ? WidthOf(text) : Layout().size.x; }
float Text::WidthOf(std::string_view other) const { return TextLayout(other, OptionsFor(0)).size.x; }

const TextLayout& Text::Layout() const {
  // Left at zero when the box has no influence, so that resizing the node does not redo the
  // layout.
  const Vec2 box = wrap || shrinkToFit ? GetNode().Size() : Vec2();
  TextLayout::Options options = OptionsFor(wrap ? box.x : 0);
  if (text == laidOutText && options == laidOutOptions && box == laidOutBox) return layout;
  laidOutText = text;
  // Stored before any shrinking, because the next call compares against the full font size.
  laidOutOptions = options;
  laidOutBox = box;

  layout = TextLayout(text, options);
  // A single line may be taller than its box: labels are often given a tight one.
  const auto overflows = [&] {
    return layout.size.x > box.x + 0.5f || (layout.lines.size() > 1 && layout.size.y > box.y + 0.5f);
  };
  // Goes down one size at a time and stops at `minFontSize`, even if the text still overflows.
  while (shrinkToFit && options.fontSize > minFontSize && overflows()) {
    --options.fontSize;
    layout = TextLayout(text, options);
  }
  return layout;
}

Rect Text::TextRect() const {
  const Rect box = GetNode().LocalRect();
  const Vec2 size = Layout().size, fractions = AlignmentFractions(alignment);
  const Rect aligned = alignsByInk ? InkOf(layout, fractions.x) : Rect::Between({}, size);
  // Subtracting `aligned.Min()` puts the ink, not the layout's corner, at the aligned place.
  // Fractions count from the top but y goes up: a text 20 high at the top of a box of 100 starts
  // at 80.
  const Vec2 corner = box.Min() - aligned.Min() + (box.Size() - aligned.Size()) * Vec2(fractions.x, 1 - fractions.y);
  return {corner.x, corner.y, size.x, size.y};
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text);
  fields("fontSize", fontSize);
  fields("bold", bold);
  fields("richText", richText);
  fields("lineSpacing", lineSpacing);
  fields("alignment", alignment);
  fields("alignsByInk", alignsByInk);
  fields("wrap", wrap);
  fields("truncate", truncate);
  fields("shrinkToFit", shrinkToFit);
  fields("minFontSize", minFontSize);
  fields("shadowColor", shadowColor);
  fields("shadowOffset", shadowOffset);
  fields("outlineColor", outlineColor);
  fields("outlineWidth", outlineWidth);
  fields("glyphScale", glyphScale);
}

void Text::Draw(DrawList& list, const Placement& placement) {
  const Color face = DrawnColor(placement);
  if (text.empty() || face.a <= 0) return;
  Placement sharp = placement;
  sharp.pixelScale *= glyphScale;
  // A visible outline is at least one pixel wide, however small the scale.
  const int outline = outlineColor.a > 0 ? std::max(1, ToInt(outlineWidth * sharp.pixelScale + 0.5f)) : 0;
  // Back to front. The shadow takes the outline's width to match the outlined shape, and the
  // face's alpha fades all three together.
  const Coat coats[] = {{shadowColor.WithAlpha(shadowColor.a * face.a), shadowOffset, outline},
                        {outlineColor.WithAlpha(outlineColor.a * face.a), {}, outline},
                        {face, {}, 0, true}};
  // Also brings `layout` up to date for the loops below.
  const Rect area = TextRect();
  for (const Coat& coat : coats) {
    if (coat.color.a <= 0) continue;
    for (const TextLayout::Line& line : layout.lines) {
      // The first line is drawn even if it does not fit; later ones stop at the first that ends
      // below the box.
      if (truncate && &line != &layout.lines.front() && line.bottom > placement.rect.height + 0.5f) break;
      const float left = area.x + (area.width - line.width) * AlignmentFractions(alignment).x;
      DrawLine(list, sharp, line, {left, area.YMax() - line.baseline}, coat);
    }
  }
}

}  // namespace vellmoor
