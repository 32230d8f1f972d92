#include "events/library/NovaLib_Graphics.h"

#include "events/library/ImmediateMaterial.h"
#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {
namespace {

/// Added before truncating, to round up.
constexpr float kNearlyOne = 0.999f;
/// Keeps a cut edge from showing the row beyond it.
constexpr float kClipBias = 0.9999f;

}  // namespace

void NovaLib_Graphics::fastInit(ImmediateMaterial* material, const TextStyle& style) {
  GUIGLFLag = true;
  mat = material;
  myGUIStyle = style;
  scale = screenScale = 1;
  fontSize = DEFAULT_FONT_SIZE;
  colorFilter_now = Color::White();
  isGrayScale = false;
}

void NovaLib_Graphics::init(int width, int height, int newBaseWidth, int newBaseHeight) {
  baseWidth = newBaseWidth;
  baseHeight = newBaseHeight;
  resize(width, height);
}

void NovaLib_Graphics::resize(int w, int h) {
  setOrigin(0, 0);
  if (std::min({w, h, baseWidth, baseHeight}) <= 0) return;
  const Vec2 screen(w, h), base(baseWidth, baseHeight);
  const bool isWider = screen.x / base.x >= screen.y / base.y;
  const Vec2 extent = isWider ? Vec2(screen.x * base.y / screen.y, base.y) : Vec2(base.x, screen.y * base.x / screen.x);
  orgX = ToInt(extent.x - base.x) / 2;
  orgY = ToInt(extent.y - base.y) / 2;
  screenWidth = isWider ? ToInt(extent.x + kNearlyOne) : baseWidth;
  screenHeight = isWider ? baseHeight : ToInt(extent.y + kNearlyOne);
  screenScale = isWider ? screen.y / base.y : screen.x / base.x;
}

void NovaLib_Graphics::SetGUIView(float x, float y, float pixelsPerUnit) {
  _offset = {x, y};
  _GUIscale = pixelsPerUnit;
}

void NovaLib_Graphics::setOrigin(float x, float y) {
  nowAddX = x;
  nowAddY = y;
}

float NovaLib_Graphics::returnAspct() const {
  return screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0;
}

void NovaLib_Graphics::setGroup(int x, int y, int w, int h) {
  isGroupDraw = true;
  groupX = x;
  groupY = y;
  groupW = w;
  groupH = h;
}

// Mapping

Vec2 NovaLib_Graphics::AnchorShift(Vec2 size, int flag) {
  const auto share = [flag](int edge, int centre) { return (flag & edge ? 1.f : 0.f) + (flag & centre ? 0.5f : 0.f); };
  return -size * Vec2(share(RIGHT, HCENTER), share(BOTTOM, VCENTER));
}

Vec2 NovaLib_Graphics::MirroredInGroup(Vec2 position, Vec2 size, int flag) const {
  if (!isGroupDraw) return position;
  const Vec2 mirrored = Vec2(2 * groupX + groupW, 2 * groupY + groupH) - position - size;
  return {flag & HFLIP ? mirrored.x : position.x, flag & VFLIP ? mirrored.y : position.y};
}

Rect NovaLib_Graphics::GUIGetRect(float x, float y, float w, float h, int flag, bool isText) const {
  const Vec2 size = Vec2(w, h) * (isText ? 1 : _GUIscale);
  const Vec2 corner = Vec2(nowAddX, nowAddY) + _offset + MirroredInGroup({x, y}, {w, h}, flag) * _GUIscale + AnchorShift(size, flag);
  return {corner.x, corner.y, size.x, size.y};
}

void NovaLib_Graphics::setDrawFlag(float x, float y, float w, float h, int flag, bool /*is2D*/) {
  const Vec2 size = Vec2(w, h) * (flag & SCALE ? 2.f : 1.f);
  const Vec2 corner = MirroredInGroup({x, y}, {w, h}, flag) + Vec2(orgX, 0) + AnchorShift(size, flag);
  img_dx = corner.x;
  img_dy = corner.y;
  img_dw = size.x;
  img_dh = size.y;
}

std::array<int, 4> NovaLib_Graphics::trimmingClipRect(int sx, int sy, int sw, int sh) {
  const Rect whole{img_dx, img_dy, img_dw, img_dh};
  const Vec2 texelsPerUnit = Vec2(sw, sh) / whole.Size();
  const float clipBottom = static_cast<float>(viewportHeight) - clipY, clipTop = clipBottom - clipH;
  // Each of the four is the room to spare on one side: negative where the destination sticks out.
  if (const float left = whole.x - clipX; left < 0) {
    img_dw += left;
    img_dx -= left;
    sw += ToInt(left * texelsPerUnit.x);
    sx -= ToInt(left * texelsPerUnit.x);
  }
  if (const float right = clipX + clipW - whole.XMax(); right < 0) {
    img_dw += right;
    sw += ToInt(right * texelsPerUnit.x);
  }
  if (const float bottom = clipBottom - whole.YMax(); bottom < 0) {
    img_dy = clipBottom - (whole.height + bottom);
    img_dh = whole.height + bottom - kClipBias;
    sh += ToInt(bottom * texelsPerUnit.y);
    sy -= ToInt(bottom * texelsPerUnit.y);
  }
  if (const float top = whole.y - clipTop; top < 0) {
    img_dh += top;
    img_dy -= top + kClipBias;
    sh += ToInt(top * texelsPerUnit.y);
  }
  return {sx, sy + sh, sw, -sh};
}

// Colour

void NovaLib_Graphics::setColor(std::uint32_t packed) {
  const auto channel = [packed](int shift) { return static_cast<int>(packed >> shift & 0xFF); };
  setColor(channel(16), channel(8), channel(0), channel(24));
}

std::uint32_t NovaLib_Graphics::getColorOfRGBA(int r, int g, int b, int a) {
  return static_cast<std::uint32_t>(a << 24 | r << 16 | g << 8 | b);
}

void NovaLib_Graphics::colorGrayScale(bool on) {
  isGrayScale = on;
  if (gSys) gSys->setGrayScale(on);
}

Color NovaLib_Graphics::CurrentColor() const {
  const auto channel = [this](int index) { return static_cast<float>(nowColor[index]) / OPAQUE; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace vellmoor
