/*
 * Paints a `DrawList` through SDL, into a window or a surface in memory. `Draw` uploads the
 * textures, compares the frame's `ScreenPrint` with earlier ones, and paints either straight to
 * the output or onto `stage`, a texture of the logical size. `Present` finds out which by asking
 * for the render target, and copies the stage into the letterbox if there is one. The list's y
 * axis points up and SDL's points down, so `Paint`, `DrawCommand` and `DrawTurned` each turn it
 * over.
 */
#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/sdl/Handles.h"

namespace vellmoor {
namespace {

/// Edges go to whole pixels, so neighbouring tiles meet without a seam. The bias keeps an edge that lies on a half
/// pixel, as a sprite centred on the camera does, from flickering between the two.
int Snap(float coordinate) { return ToInt(std::floor(std::clamp(coordinate, -1e6f, 1e6f) + 0.51f)); }

// The size comes from the snapped edges, not from snapping the width: 0.4 to 1.8 becomes 0 to 2,
// and a neighbour that starts at 1.8 starts at 2 as well.
SDL_Rect Snapped(const Rect& r) {
  return {Snap(r.x), Snap(r.y), Snap(r.XMax()) - Snap(r.x), Snap(r.YMax()) - Snap(r.y)};
}

SDL_Color BytesOf(Color c) {
  const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

// The renderer draws into `surface`, which is declared before it and so is made first and released
// last.
Renderer::Renderer(int width, int height)
    : width(width),
      height(height),
      surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
      renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer) {
  SetUp();
}

Renderer::Renderer(SDL_Window* window, int width, int height, bool verticalSync)
    : width(width),
      height(height),
      renderer(SDL_CreateRenderer(window, -1, verticalSync ? SDL_RENDERER_PRESENTVSYNC : 0), SDL_DestroyRenderer) {
  SetUp();
  WarmUp();
}

Renderer::~Renderer() = default;

void Renderer::SetUp() {
  if (!renderer) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  SDL_RendererInfo info;
  // Stays false for the software renderer, and also when SDL cannot describe the renderer.
  paintsInParts = SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

/// A driver compiles a program for each way of drawing when it first meets it, which would be a hitch in the middle of
/// play. So each is drawn once here, into a frame that is never shown. Sides of a power of two and others make
/// different programs, each way round.
void Renderer::WarmUp() {
  // The null entry stands for plain fills. With two filters and four sizes that makes 9 entries,
  // and 27 commands with the three blends.
  std::vector<TexturePtr> textures{nullptr};
  for (const Filter filter : {Filter::Nearest, Filter::Smooth})
    for (const int width : {3, 4})
      for (const int height : {3, 4}) textures.push_back(std::make_shared<Texture>(Bitmap(width, height), filter));
  const Rect area{0, 0, 8, 8};
  DrawList list;
  list.Begin({}, area);
  // `DrawCommand` turns blending off for a covering colour at full alpha, so Cover gets 1. Half
  // alpha makes Alpha really blend.
  for (const TexturePtr& texture : textures)
    for (const Blend blend : {Blend::Alpha, Blend::Add, Blend::Cover})
      list.Add(texture.get(), {0, 0, 2, 2}, area, {}, Color::White().WithAlpha(blend == Blend::Cover ? 1 : 0.5f),
               blend);
  // Painted once onto the stage and once onto the output, the two targets that `Draw` uses.
  UseStage();
  Paint(list, area);
  SDL_SetRenderTarget(renderer.get(), nullptr);
  Paint(list, area);
  // SDL queues its drawing; without the flush the driver would not see these commands yet.
  SDL_RenderFlush(renderer.get());
}

// The smaller scale wins, so the whole picture fits: 800 × 600 in an output of 1600 × 900 is
// scaled by 1.5 to 1200 × 900, with 200 pixels free on either side. SDL reports the size of the
// current render target, so this measures the window only while the stage is not set.
Rect Renderer::Letterbox() const {
  int outputWidth = width, outputHeight = height;
  SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
  const Vec2 output(outputWidth, outputHeight),
      size = Vec2(width, height) * std::min(output.x / width, output.y / height);
  return Rect::Between((output - size) / 2.f, (output + size) / 2.f);
}

void Renderer::Draw(const DrawList& list) {
  constexpr float kMostChangeForParts = 0.6f;
  const Rect screen = Rect::Between({}, Vec2(width, height));
  const auto isLittle = [&](const std::vector<Rect>& changes) {
    float area = 0;
    for (const Rect& change : changes) area += change.width * change.height;
    return paintsInParts && area < kMostChangeForParts * width * height;
  };
  // All at once and first: an upload between two draws makes the driver finish the frame so far.
  for (const DrawList::Command& command : list.commands)
    if (command.texture) Upload(*command.texture);
  for (Texture* texture : list.ahead) Upload(*texture);
  ScreenPrint print(list, width, height);
  // The last frame decides whether the stage is worth using. What to repaint there is asked of
  // `onStage` instead, since frames painted straight to the output have left the stage behind.
  if (isLittle(print.ChangesSince(lastFrame)) || Letterbox() != screen) {
    UseStage();
    const std::vector<Rect> changes = print.ChangesSince(onStage);
    for (const Rect& area : isLittle(changes) ? changes : std::vector{screen}) Paint(list, area);
    // Copied, because `print` is moved into `lastFrame` below.
    onStage = print;
  } else {
    Paint(list, screen);
  }
  lastFrame = std::move(print);
}

void Renderer::UseStage() {
  // Made at first need and kept. It is a plain pointer because SDL destroys a renderer's textures
  // along with the renderer.
  if (!stage)
    stage = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  SDL_SetRenderTarget(renderer.get(), stage);
}

// Repaints one area from the background up; `area` is in the list's coordinates. With a height of
// 750, a strip from y 0 to 50 lands on row 700 of the target.
void Renderer::Paint(const DrawList& list, const Rect& area) {
  SDL_Renderer* sdl = renderer.get();
  const auto onTarget = [this](const Rect& rect) {
    SDL_Rect snapped = Snapped(rect);
    snapped.y = height - snapped.y - snapped.h;
    return snapped;
  };
  const SDL_Color background = BytesOf(list.background);
  const SDL_Rect whole = onTarget(area);
  SDL_SetRenderDrawColor(sdl, background.r, background.g, background.b, 255);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  // SDL's clear ignores rectangles and would wipe the parts that are to stay, so a smaller area is
  // filled instead.
  if (whole.w >= width && whole.h >= height) {
    SDL_RenderClear(sdl);
  } else {
    SDL_RenderFillRect(sdl, &whole);
  }

  for (const DrawList::Batch& batch : list.batches) {
    const Rect shown = batch.clip.Intersection(area);
    const SDL_Rect clip = onTarget(shown);
    if (SDL_RectEmpty(&clip)) continue;
    for (const DrawList::Command& command : list.CommandsOf(batch)) {
      if (!command.Bounds().Overlaps(shown)) continue;
      SDL_RenderSetClipRect(sdl, clip.w == width && clip.h == height ? nullptr : &clip);
      DrawCommand(command);
    }
  }
  // A clip left behind would cut the background fill of the next area.
  SDL_RenderSetClipRect(sdl, nullptr);
}

void Renderer::DrawCommand(const DrawList::Command& command) {
  SDL_Renderer* sdl = renderer.get();
  const SDL_Color color = BytesOf(command.color);
  // Skips blending where it would change nothing. Cover also ignores the texture's own alpha, but
  // a colour that is not fully opaque still blends.
  const bool covers = color.a == 255 && (!command.texture || command.texture->opaque || command.blend == Blend::Cover);
  const SDL_BlendMode blend = command.blend == Blend::Add ? SDL_BLENDMODE_ADD
                              : covers                    ? SDL_BLENDMODE_NONE
                                                          : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = command.texture ? Upload(*command.texture) : nullptr;
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(sdl, blend);

  const auto& [bottomLeft, bottomRight, topRight, topLeft] = command.corners;
  // Only tests that the sides are parallel to the axes, so a mirrored rectangle passes and is
  // flipped below.
  const bool upright = bottomLeft.y == bottomRight.y && topLeft.y == topRight.y && bottomLeft.x == topLeft.x &&
                       bottomRight.x == topRight.x;
  if (!upright) return DrawTurned(texture, command);

  const int left = Snap(bottomLeft.x), right = Snap(topRight.x), bottom = Snap(bottomLeft.y), top = Snap(topRight.y);
  // A mirrored command has its edges swapped: left 10 and right 4 give x 4, width 6 and a
  // horizontal flip.
  const SDL_Rect target{std::min(left, right), height - std::max(top, bottom), std::abs(right - left),
                        std::abs(top - bottom)};
  if (SDL_RectEmpty(&target)) return;
  if (!texture) {
    SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(sdl, &target);
    return;
  }
  SDL_Rect source = Snapped(command.source);
  // A source thinner than a texel can snap to nothing; at least one texel is kept to stretch.
  source.w = std::max(source.w, 1);
  source.h = std::max(source.h, 1);
  // Tint and alpha stay on the SDL texture, which other commands share, so they are set for each
  // draw, white included.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  const int flip = (left > right ? SDL_FLIP_HORIZONTAL : 0) | (bottom > top ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(sdl, texture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::DrawTurned(SDL_Texture* texture, const DrawList::Command& command) {
  constexpr int kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
  const Rect& s = command.source;
  // In the order of the corners, from bottom left to top left. Texel rows count from the top, so
  // the bottom corners take the larger y.
  const Vec2 texels[] = {{s.x, s.YMax()}, s.Max(), {s.XMax(), s.y}, s.Min()};
  // SDL wants fractions of the texture: texel 16 of 64 is 0.25. Without a texture the division by
  // 1 has no effect.
  const Vec2 size = texture ? Vec2(command.texture->Width(), command.texture->Height()) : Vec2(1);
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = command.corners[i], texel = texels[i] / size;
    vertices[i] = {{corner.x, height - corner.y}, BytesOf(command.color), {texel.x, texel.y}};
  }
  // One call each: the software renderer takes a pair at a quarter turn for a plain rectangle, and draws it unturned.
  for (const auto& triangle : kTriangles) SDL_RenderGeometry(renderer.get(), texture, vertices, 4, triangle, 3);
}

SDL_Texture* Renderer::Upload(Texture& texture) {
  if (!texture.handle) {
    SDL_Texture* made = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          texture.Width(), texture.Height());
    SDL_SetTextureScaleMode(made, texture.filter == Filter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // A renderer takes its textures with it, and a texture may be held for longer.
    texture.handle.reset(made, [owner = std::weak_ptr(renderer)](SDL_Texture* old) {
      if (!owner.expired()) SDL_DestroyTexture(old);
    });
  }
  auto* sdlTexture = static_cast<SDL_Texture*>(texture.handle.get());
  for (auto& [x, y, bitmap] : texture.waiting) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    // Swaps red and blue, as ARGB8888 lies in memory as blue, green, red, alpha on a little-endian
    // machine. This changes the waiting bitmap itself, so it must be uploaded once only and then
    // dropped.
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
    SDL_UpdateTexture(sdlTexture, &area, bitmap.pixels.data(), 4 * bitmap.width);
  }
  texture.waiting.clear();
  return sdlTexture;
}

void Renderer::Present() {
  SDL_Renderer* sdl = renderer.get();
  if (SDL_GetRenderTarget(sdl)) {
    // Has to come before `Letterbox`, which would otherwise measure the stage instead of the
    // window.
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    const SDL_Rect box = Snapped(Letterbox());
    // At its own size the picture is copied pixel for pixel; at another it is smoothed.
    SDL_SetTextureScaleMode(stage, box.w == width ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(sdl, stage, nullptr, &box);
  }
  SDL_RenderPresent(sdl);
}

// Reads the current render target, which is the stage if `Draw` used it. `Present` unsets that
// target.
Bitmap Renderer::ReadPixels() {
  Bitmap bitmap(width, height);
  SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), 4 * width);
  return bitmap;
}

}  // namespace vellmoor
