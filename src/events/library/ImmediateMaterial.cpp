/*
 * Turns lines, quads and labels into entries of the frame's draw list. Draw sets `target`, runs
 * `onDraw` and clears `target` again, so quads and labels asked for at any other time are dropped.
 * Lines end up in DrawQuad, which scales points from 0 to 1 up to pixels, while labels are placed
 * in pixels directly. The list gets bare texture pointers, so the textures of quads are held until
 * the next Draw.
 */
#include "events/library/ImmediateMaterial.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Glyphs.h"

namespace vellmoor {

void ImmediateMaterial::Draw(DrawList& list, const Placement&) {
  texturesInUse.clear();
  target = &list;
  onDraw();
  target = nullptr;
}

void ImmediateMaterial::DrawLine(Vec2 from, Vec2 to, Color color) {
  // A strip one pixel wide that covers the pixels to the right of and below its two points.
  const Vec2 toCentre = Vec2(0.5f, -0.5f) / Screen::Size(), way = Normalized((to - from) * Screen::Size()) / 2.f;
  // `way` is half a pixel long, so the strip reaches half a pixel beyond both centres and half a
  // pixel to either side.
  const Vec2 along = way / Screen::Size(), across = Vec2(-way.y, way.x) / Screen::Size();
  from += toCentre - along;
  to += toCentre + along;
  if (way.x == 0 || way.y == 0) {
    const Rect box = Rect::Between(from - across, to + across);
    return DrawQuad({box.Min(), {box.XMax(), box.y}, box.Max(), {box.x, box.YMax()}}, color);
  }
  DrawQuad({from - across, to - across, to + across, from + across}, color);
}

void ImmediateMaterial::DrawQuad(std::array<Vec2, 4> corners, Color color, const TexturePtr& texture, const Rect& source) {
  if (!target) return;
  for (Vec2& corner : corners) corner *= Screen::Size();
  if (texture) texturesInUse.push_back(texture);
  target->Add({texture.get(), source, corners, color, Blend::Alpha});
}

void ImmediateMaterial::DrawLabel(const TextLayout& label, Vec2 topLeft, Color color) {
  if (!target) return;
  for (const TextLayout::Line& line : label.lines) {
    for (const auto& [character, x] : line.glyphs) {
      if (character.code <= U' ') continue;
      const GlyphStyle& style = character.style;
      const Glyphs::Glyph& glyph = Glyphs::Get({character.code, style.size, style.bold, style.italic, 0, style.font});
      // The label counts down from the top and the list up from the bottom: height 720, top 10 and
      // baseline 20 give 690. Rounding puts glyphs on whole pixels.
      const Vec2 pen(std::round(topLeft.x + x), std::round(Screen::Size().y - topLeft.y - line.baseline));
      target->Add(glyph.texture, glyph.source, glyph.target, Affine::From(pen, Vec2(1)), style.color.value_or(color));
    }
  }
}

}  // namespace vellmoor
