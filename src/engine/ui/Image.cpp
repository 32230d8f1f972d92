/*
 * Draws pictures as textured rectangles. `Image` narrows the node's rectangle to the sprite's
 * proportions, then to the filled share, and cuts the result into nine slices. `MaskedCover` makes
 * its own texture from a grey picture and repaints it only when the mask or the coverage has
 * changed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace vellmoor {
namespace {

// The smaller ratio lets the picture touch the box on one axis, and the pivot shares out the rest
// on the other: 200x100 in a 100x100 box becomes 100x50, 25 above the bottom at pivot 0.5.
Rect Fitted(const Rect& box, Vec2 picture, Vec2 pivot) {
  const Vec2 size = picture * std::min(box.width / picture.x, box.height / picture.y);
  const Vec2 corner = box.Min() + (box.Size() - size) * pivot;
  return {corner.x, corner.y, size.x, size.y};
}

Rect FilledPart(Rect rect, FillFrom from, float amount) {
  // From the right or top the origin moves too, so that the far edge stays put: width 100 at 0.25
  // from the right starts 75 further in.
  const float missing = 1 - Clamp01(amount);
  if (from == FillFrom::Right) rect.x += rect.width * missing;
  if (from == FillFrom::Top) rect.y += rect.height * missing;
  (from == FillFrom::Left || from == FillFrom::Right ? rect.width : rect.height) *= 1 - missing;
  return rect;
}

/// The four lines that cut a span into its two borders and the middle. Borders shrink when they do not fit.
std::array<float, 4> Cuts(float start, float length, float low, float high) {
  // Borders of 30 and 30 on a length of 40 become 20 each, with an empty middle.
  const float shrink = low + high > length ? length / (low + high) : 1;
  return {start, start + low * shrink, start + length - high * shrink, start + length};
}

/// The part of `source` (y downward) that shows in `part` when all of it is stretched over `target` (y upward).
Rect SourceOfPart(const Rect& source, const Rect& target, const Rect& part) {
  const Vec2 scale = source.Size() / target.Size();
  return {source.x + (part.x - target.x) * scale.x, source.y + (target.YMax() - part.YMax()) * scale.y,
          part.width * scale.x, part.height * scale.y};
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->Size());
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("border", border);
  fields("fillAmount", fillAmount);
  fields("fillFrom", fillFrom);
  fields("preserveAspect", preserveAspect);
  fields("hideWhenEmpty", hideWhenEmpty);
  fields("tint", tint);
}

void Image::Draw(DrawList& list, const Placement& placement) {
  const Color drawn = DrawnColor(placement);
  const Rect rect = sprite && preserveAspect ? Fitted(placement.rect, sprite->Size(), GetNode().pivot) : placement.rect;
  const Rect shown = FilledPart(rect, fillFrom, fillAmount);
  if (shown.width <= 0 || shown.height <= 0) return;
  if (!sprite) {
    if (!hideWhenEmpty) list.Add(nullptr, {}, shown, placement.toScreen, drawn, Blend::Alpha, tint);
    return;
  }

  const Rect& source = sprite->source;
  // Cut from the whole rectangle, not the shown part, so that a partial fill hides slices without
  // squeezing them.
  const auto x = Cuts(rect.x, rect.width, border.left, border.right);
  const auto y = Cuts(rect.y, rect.height, border.bottom, border.top);
  const auto u = Cuts(source.x, source.width, border.left, border.right);
  const auto v = Cuts(source.y, source.height, border.top, border.bottom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice = Rect::Between({x[column], y[row]}, {x[column + 1], y[row + 1]});
      const Rect part = slice.Intersection(shown);
      // This also keeps slices without size, such as those of a zero border, from `SourceOfPart`,
      // which divides by the slice's size.
      if (part.width <= 0 || part.height <= 0) continue;
      // Rows count upward but `v` downward, so row 0, the bottom one, reads from v[2] to v[3].
      const Rect sliceSource = Rect::Between({u[column], v[2 - row]}, {u[column + 1], v[3 - row]});
      list.Add(sprite->texture.get(), SourceOfPart(sliceSource, slice, part), part, placement.toScreen, drawn,
               Blend::Alpha, tint);
    }
  }
}

void MaskedCover::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("mask", mask);
  fields("coverage", coverage);
}

void MaskedCover::Draw(DrawList& list, const Placement& placement) {
  if (loadedMask != mask) {
    loadedMask = mask;
    shape = Bitmap::Load("Images/" + mask);
    // Without a texture, the next partial coverage must repaint, at the new mask's size.
    texture = nullptr;
  }
  const Color drawn = DrawnColor(placement);
  if (shape.Empty() || coverage <= 0 || coverage >= 1)
    return list.Add(nullptr, {}, placement.rect, placement.toScreen, drawn.WithAlpha(drawn.a * Clamp01(coverage)));
  if (!texture || paintedCoverage != coverage) Repaint();
  list.Add(texture.get(), Rect::Between({}, Vec2(shape.width, shape.height)), placement.rect, placement.toScreen,
           drawn);
}

void MaskedCover::Repaint() {
  constexpr float kSoftness = 0.5f;
  std::array<std::uint8_t, 256> alphaOfGrey;
  // At coverage 0.5 the limit is 0.75: greys up to 0.25 are opaque and fade out towards 0.75. The
  // factor 1 + kSoftness makes even white opaque at coverage 1.
  for (int grey = 0; grey < 256; ++grey)
    alphaOfGrey[grey] = ToInt(255 * Clamp01((coverage * (1 + kSoftness) - grey / 255.f) / kSoftness));
  Bitmap cover(shape.width, shape.height);
  for (std::size_t i = 0; i < cover.pixels.size(); ++i)
    cover.pixels[i] = i % 4 == 3 ? alphaOfGrey[shape.pixels[i - 3]] : 255;

  if (texture) {
    texture->Update(0, 0, std::move(cover));
  } else {
    texture = std::make_shared<Texture>(std::move(cover), Filter::Smooth);
  }
  paintedCoverage = coverage;
}

}  // namespace vellmoor
