// Draws a frame's list into a window, or into memory.
#pragma once

#include <memory>

#include "engine/render/ScreenPrint.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace vellmoor {

/// A texture belongs to the first renderer that draws it. The constructors throw `std::runtime_error`.
class Renderer {
 public:
  /// In memory, without any display.
  Renderer(int width, int height);
  /// The picture keeps its logical size, and is letterboxed into a window of another.
  Renderer(SDL_Window* window, int width, int height, bool verticalSync);
  ~Renderer();

  void Draw(const DrawList& list);
  void Present();
  /// What `Draw` drew; call it before `Present`.
  Bitmap ReadPixels();
  /// Where the picture is in the window, in the window's pixels from its top left.
  Rect Letterbox() const;

 private:
  void SetUp();
  void WarmUp();
  void UseStage();
  void Paint(const DrawList& list, const Rect& area);
  void DrawCommand(const DrawList::Command& command);
  void DrawTurned(SDL_Texture* texture, const DrawList::Command& command);
  SDL_Texture* Upload(Texture& texture);

  int width, height;
  std::shared_ptr<SDL_Surface> surface;
  std::shared_ptr<SDL_Renderer> renderer;
  /// Stands in for the window while their sizes differ, and while so little moves that repainting only that is cheaper.
  SDL_Texture* stage = nullptr;
  ScreenPrint onStage, lastFrame;
  /// SDL's own rasteriser shifts a stretched picture when it clips it, so there the parts would not match.
  bool paintsInParts = false;
};

}  // namespace vellmoor
