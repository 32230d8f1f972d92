// What one frame draws, in screen pixels from the bottom left.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"

namespace vellmoor {

/// `Cover` promises that the part of the picture that is drawn is opaque.
enum class Blend { Alpha, Add, Cover };

/// How a colour changes a picture. Under `Double`, 0.5 grey changes nothing and lighter colours brighten.
enum class Tint { Multiply, Double };

/// Where in the stack something is drawn: by order; within one order the world, far to near, and then the canvases.
struct Layer {
  int order = 0;
  bool inWorld = true;
  float depth = 0;

  bool IsBelow(const Layer& other) const;
};

/// Where a node ends up, with all that its ancestors pass down.
struct Placement {
  Affine toScreen;
  /// The node's rectangle, in its own space.
  Rect rect;
  Rect clip;
  Layer layer;
  float alpha = 1;
  bool blocksTouches = true;
  /// Screen pixels to a unit of the canvas, for sharp text.
  float pixelScale = 1;
};

class DrawList {
 public:
  struct Command {
    Rect Bounds() const;

    /// Null draws the plain colour.
    Texture* texture;
    Rect source;
    /// Bottom left, bottom right, top right and top left of the picture. A triangle repeats its last corner.
    std::array<Vec2, 4> corners;
    Color color;
    Blend blend;
  };
  /// A run of commands that share a layer and a clip.
  struct Batch {
    Layer layer;
    Rect clip;
    std::size_t first, count;
  };

  /// The commands that follow go into this layer.
  void Begin(const Layer& layer, const Rect& clip);
  /// Draws `source` of the texture into `target`, moved by `toScreen`. The texture must last until the frame is shown.
  void Add(Texture* texture, const Rect& source, const Rect& target, const Affine& toScreen, Color color,
           Blend blend = Blend::Alpha, Tint tint = Tint::Multiply);
  void Add(const Command& command);
  std::span<const Command> CommandsOf(const Batch& batch) const {
    return std::span(commands).subspan(batch.first, batch.count);
  }
  void Clear();
  /// Puts the batches into drawing order.
  void Sort();

  Color background = Color::Black();
  std::vector<Command> commands;
  std::vector<Batch> batches;
  /// Pictures that are not drawn yet but soon may be, for the renderer to upload with the frame.
  std::vector<Texture*> ahead;
  /// Keeps commands that would not show, clear or outside their clip.
  bool keepsHidden = false;
};

}  // namespace vellmoor
