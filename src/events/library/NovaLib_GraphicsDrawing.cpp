#include "engine/core/Application.h"
#include "events/library/ImmediateMaterial.h"
#include "events/library/NovaLib_Graphics.h"
#include "events/library/NovaLib_Image.h"

namespace vellmoor {
namespace {

/// How far a letter-box bar reaches past the screen's edge.
constexpr int kBarOverhang = 20;
constexpr float kFontUnitsPerWidth = 500;

Vec2 FromScreenPixels(Vec2 pixels) { return Vec2(pixels.x, Screen::Size().y - pixels.y) / Screen::Size(); }

Vec2 SizeOf(const NovaLib_Image* image) { return image && image->bg ? Vec2(image->bg->Width(), image->bg->Height()) : Vec2(); }

}  // namespace

// Shapes

Vec2 NovaLib_Graphics::Project(Vec2 vertex) const {
  if (GUIGLFLag) return FromScreenPixels(GUIGetRect({vertex.x, vertex.y, 0, 0}).Min());
  const Vec2 inScreen = vertex + Vec2(orgX, orgY), extent(baseWidth, screenHeight);
  return Vec2(inScreen.x, extent.y - inScreen.y) / extent;
}

void NovaLib_Graphics::drawGraphic(int kind, std::array<Vec2, 4> vertices) {
  if (!mat || (!GUIGLFLag && screenHeight <= 0)) return;
  for (Vec2& vertex : vertices) vertex = Project(vertex);
  const auto [first, second, third, fourth] = vertices;
  const Color color = CurrentColor() * colorFilter_now;
  switch (kind) {
    case D_DRECT:
      for (std::size_t i = 0; i < vertices.size(); ++i) mat->DrawLine(vertices[i], vertices[(i + 1) % vertices.size()], color);
      return;
    case D_FRECT: return mat->DrawQuad({second, first, third, fourth}, color);
    case D_LINE: return mat->DrawLine(first, second, color);
    case D_TRIANGLES: return mat->DrawQuad({first, second, third, third}, color);
  }
}

void NovaLib_Graphics::drawLine(float x0, float y0, float x1, float y1) { drawGraphic(D_LINE, {{{x0, y0}, {x1, y1}}}); }

void NovaLib_Graphics::drawRect(float x, float y, float w, float h) {
  const Rect inner{x + 1, y + 1, w - 2, h - 2};
  drawGraphic(D_DRECT, {inner.Min(), {inner.x, inner.YMax()}, inner.Max(), {inner.XMax(), inner.y}});
}

void NovaLib_Graphics::fillRect(float x, float y, float w, float h) {
  drawGraphic(D_FRECT, {{{x + w, y + h}, {x, y + h}, {x + w, y}, {x, y}}});
}

void NovaLib_Graphics::fillAll() { fillRect(-orgX, -orgY, screenWidth, screenHeight); }

void NovaLib_Graphics::drawTraiangles(float x1, float y1, float x2, float y2, float x3, float y3) {
  drawGraphic(D_TRIANGLES, {{{x1, y1}, {x2, y2}, {x3, y3}}});
}

void NovaLib_Graphics::braindLeftRight() {
  if (orgX <= 0) return;
  const int depth = orgX + kBarOverhang;
  setColor(0, 0, 0);
  fillRect(-depth, 0, depth, screenHeight);
  fillRect(baseWidth, 0, depth, screenHeight);
}

void NovaLib_Graphics::braindTopBotton() {
  if (orgY <= 0) return;
  const int depth = orgY + kBarOverhang;
  setColor(0, 0, 0);
  fillRect(0, -depth, screenWidth, depth);
  fillRect(0, baseHeight, screenWidth, depth);
}

// Pictures

void NovaLib_Graphics::drawImage(const NovaLib_Image* image, float x, float y, int flag) {
  drawScaleImage(image, x, y, SizeOf(image).x, SizeOf(image).y, flag);
}

void NovaLib_Graphics::drawAlphaImage(const NovaLib_Image* image, float x, float y, int flag, int alpha) {
  setAlpha(alpha);
  drawImage(image, x, y, flag);
  setAlpha(OPAQUE);
}

void NovaLib_Graphics::drawScaleImage(const NovaLib_Image* image, float x, float y, float w, float h, int flag) {
  drawScaleRegion(image, 0, 0, SizeOf(image).x, SizeOf(image).y, x, y, w, h, flag);
}

void NovaLib_Graphics::drawRegion(const NovaLib_Image* image, float sx, float sy, float sw, float sh, float x, float y, int flag) {
  drawScaleRegion(image, sx, sy, sw, sh, x, y, sw, sh, flag);
}

void NovaLib_Graphics::drawScaleRegion(const NovaLib_Image* image, float sx, float sy, float sw, float sh, float x, float y, float w, float h, int flag) {
  if (!image || !image->bg || !mat) return;
  const Rect area = GUIGetRect(x, y, w, h, flag);
  Vec2 topLeft = FromScreenPixels(area.Min()), bottomRight = FromScreenPixels(area.Max());
  if (flag & HFLIP) std::swap(topLeft.x, bottomRight.x);
  if (flag & VFLIP) std::swap(topLeft.y, bottomRight.y);
  const float alpha = CurrentColor().a;
  const Color tint = Color{alpha, alpha, alpha, alpha} * colorFilter_now.WithAlpha(1);
  mat->DrawQuad({{{topLeft.x, bottomRight.y}, bottomRight, {bottomRight.x, topLeft.y}, topLeft}}, tint, image->bg, {sx, sy, sw, sh});
}

void NovaLib_Graphics::drawRelativeScaleRegion(const NovaLib_Image* image, float sx, float sy, float sw, float sh, float x, float y, int flag, float bx, float by, float rscale) {
  constexpr int kAnchors = HCENTER | VCENTER | RIGHT | BOTTOM;
  const Vec2 base(bx, by), size = Vec2(sw, sh) * rscale;
  const Vec2 corner = (Vec2(x, y) - base) * rscale + base + AnchorShift(size, flag);
  drawScaleRegion(image, sx, sy, sw, sh, corner.x, corner.y, size.x, size.y, flag & ~kAnchors);
}

// Strings

void NovaLib_Graphics::drawString(std::string_view text, float x, float y, int flag) {
  if (text.empty()) return;
  myGUIStyle.fontSize = ToInt(GUIGetRect_w() * static_cast<float>(fontSize) / kFontUnitsPerWidth);
  const TextLayout label(text, myGUIStyle);
  img_dx = x;
  img_dy = y;
  img_dw = static_cast<float>(ToInt(label.size.x));
  img_dh = static_cast<float>(ToInt(label.size.y));
  if (mat && myGUIStyle.fontSize > 0) mat->DrawLabel(label, GUIGetStringRect(x, y, img_dw, img_dh, flag).Min(), CurrentColor());
}

}  // namespace vellmoor
