// Immediate-mode drawing, for games that paint every frame themselves in a fixed base resolution.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/TextLayout.h"

namespace vellmoor {

class ImmediateMaterial;
class NovaLib_GSystem;
struct NovaLib_Image;

/// Positions count from the top left. Call the drawing functions from the material's `onDraw`; without a material, an
/// image or its texture they draw nothing. Colour, filter, translation, group and font size last until changed.
class NovaLib_Graphics {
 public:
  using TextStyle = TextLayout::Options;

  // Draw flags: which point of the destination is given, and how it is mirrored.
  static constexpr int LEFT = 0, TOP = 0, HCENTER = 1, VCENTER = 2, RIGHT = 4, BOTTOM = 8;
  static constexpr int SCALE = 16, TILE = 32, HFLIP = 64, VFLIP = 128;
  // Kinds of primitive. Circles are not drawn.
  static constexpr int D_DRECT = 0, D_FRECT = 1, D_DCIRCLE = 2, D_FCIRCLE = 3, D_LINE = 4, D_TRIANGLES = 5;
  static constexpr int OPAQUE = 255;

  // ---- Set-up and mapping (NovaLib_Graphics.cpp)

  /// From now on shapes go through `GUIGetRect`, as pictures and strings always do.
  void fastInit(ImmediateMaterial* material, const TextStyle& style);
  void init(int width, int height, int newBaseWidth, int newBaseHeight);
  /// Fits the base area into a screen of that size.
  void resize(int w, int h);
  void SetGUIView(float x, float y, float pixelsPerUnit);
  void setOrigin(float x, float y);
  void setTranslate(float x, float y) { setOrigin(nowAddX + x, nowAddY + y); }
  float getAddX() const { return nowAddX * scale; }
  float getAddY() const { return nowAddY * scale; }
  float returnAspct() const;
  float returnscale() const { return scale; }
  /// Within a group the flip flags mirror positions too.
  void setGroup(int x, int y, int w, int h);
  void freeGroup() { isGroupDraw = false; }

  /// In screen pixels. A text's size is in pixels already.
  Rect GUIGetRect(float x, float y, float w, float h, int flag, bool isText = false) const;
  Rect GUIGetRect(const Rect& rect) const { return GUIGetRect(rect.x, rect.y, rect.width, rect.height, LEFT | TOP); }
  Rect GUIGetStringRect(float x, float y, float w, float h, int flag) const { return GUIGetRect(x, y, w, h, flag, true); }
  float GUIGetRect_w() const { return GUIGetRect_w(static_cast<float>(baseWidth)); }
  float GUIGetRect_w(float w) const { return _GUIscale * w; }
  float GUIGetRectStr_Notw(std::string_view text) const { return static_cast<float>(stringWidth(text)) / _GUIscale; }
  /// Leaves the destination, in base units, in the `img_d` fields.
  void setDrawFlag(float x, float y, float w, float h, int flag, bool is2D);
  /// Cuts that destination to the clip rectangle. Returns the source cut likewise, upside down: x, y + h, w and -h.
  std::array<int, 4> trimmingClipRect(int sx, int sy, int sw, int sh);

  // ---- Colour, with channels from 0 to 255, and text

  void setColor(int r, int g, int b) { setColor(r, g, b, nowColor.back()); }
  void setColor(int r, int g, int b, int alpha) { nowColor = {r, g, b, alpha}; }
  /// 0xAARRGGBB, as the two functions below give it.
  void setColor(std::uint32_t packed);
  static std::uint32_t getColorOfRGB(int r, int g, int b) { return getColorOfRGBA(r, g, b, OPAQUE); }
  static std::uint32_t getColorOfRGBA(int r, int g, int b, int a);
  void setAlpha(int alpha) { nowColor.back() = alpha; }
  /// Factors on shapes and pictures, but not on strings.
  void colorFilter(float r, float g, float b) { colorFilter_now = {r, g, b, colorFilter_now.a}; }
  void colorGrayScale(bool on);

  void setFont(int size) { fontSize = size; }
  /// In screen pixels, at the size of the string drawn last.
  int stringWidth(std::string_view text) const { return ToInt(TextLayout(text, myGUIStyle).size.x); }
  int stringHeight(std::string_view text) const { return ToInt(TextLayout(text, myGUIStyle).size.y); }
  static int stringWidth(std::string_view /*text*/, int /*size*/) { return 0; }
  static int stringHeight() { return 0; }
  /// True when they differ.
  static bool Strcmp(std::string_view a, std::string_view b) { return a != b; }

  // ---- Drawing (NovaLib_GraphicsDrawing.cpp)

  void drawLine(float x0, float y0, float x1, float y1);
  /// One unit inside the rectangle.
  void drawRect(float x, float y, float w, float h);
  void fillRect(float x, float y, float w, float h);
  void fillAll();
  void drawTraiangles(float x1, float y1, float x2, float y2, float x3, float y3);
  /// Black bars over the margins of the letter box.
  void braindLeftRight();
  void braindTopBotton();

  void drawImage(const NovaLib_Image* image, float x, float y, int flag);
  /// Leaves the alpha opaque.
  void drawAlphaImage(const NovaLib_Image* image, float x, float y, int flag, int alpha);
  void drawScaleImage(const NovaLib_Image* image, float x, float y, float w, float h, int flag);
  void drawRegion(const NovaLib_Image* image, float sx, float sy, float sw, float sh, float x, float y, int flag);
  void drawScaleRegion(const NovaLib_Image* image, float sx, float sy, float sw, float sh, float x, float y, float w, float h, int flag);
  /// Scales both the region and its distance from (bx, by).
  void drawRelativeScaleRegion(const NovaLib_Image* image, float sx, float sy, float sw, float sh, float x, float y, int flag, float bx, float by, float rscale);
  void drawString(std::string_view text, float x, float y, int flag);

  // Calls that the library's other back ends need, whatever their arguments. Here they have no effect.
  void setClearColor(const auto&...) {}
  void clear() {}
  void clipRect(const auto&...) {}
  void clearClip() {}
  void setOrth_and_Translate(const auto&...) {}
  void drawTransImage(const auto&...) {}
  void draw3DImage(const auto&...) {}
  void draw3DString(const auto&...) {}
  void Set3DCamera(const auto&...) {}
  void Reset3DCamera() {}
  void clear_3D() {}
  void allResetString() {}

  // ---- State

  bool GUIGLFLag = false;
  Ref<ImmediateMaterial> mat;
  TextStyle myGUIStyle;
  /// Supplied by the drawing game, if it wants the grey-scale switch passed on.
  Ref<NovaLib_GSystem> gSys;

  /// In base units: the screen, the base area, and the margin before that area.
  int screenWidth = 0, screenHeight = 0, baseWidth = 0, baseHeight = 0, orgX = 0, orgY = 0;
  float scale = 1, screenScale = 1;
  /// In screen pixels: the translation, the drawing area's corner, and a base unit.
  float nowAddX = 0, nowAddY = 0;
  Vec2 _offset;
  float _GUIscale = 1;

  /// Set by the drawing game for `trimmingClipRect`. The clip's y counts from the viewport's bottom.
  int viewportWidth = 0, viewportHeight = 0;
  float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
  float img_dx = 0, img_dy = 0, img_dw = 0, img_dh = 0;
  bool isGroupDraw = false;
  int groupX = 0, groupY = 0, groupW = 0, groupH = 0;

  std::array<int, 4> nowColor{0, 0, 0, OPAQUE};
  Color colorFilter_now;
  bool isGrayScale = false;
  /// In 500ths of the base width.
  int fontSize = DEFAULT_FONT_SIZE;

 private:
  static constexpr int DEFAULT_FONT_SIZE = 24;

  /// From the given point to the top left corner.
  static Vec2 AnchorShift(Vec2 size, int flag);
  Vec2 MirroredInGroup(Vec2 position, Vec2 size, int flag) const;
  Color CurrentColor() const;
  /// Into the material's space.
  Vec2 Project(Vec2 vertex) const;
  void drawGraphic(int kind, std::array<Vec2, 4> vertices);
};

}  // namespace vellmoor
