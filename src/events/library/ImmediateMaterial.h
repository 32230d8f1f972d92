// What NovaLib_Graphics draws with: a component that opens the frame's picture to immediate drawing.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Visual.h"

namespace vellmoor {

/// Draws in its node's layer, and only from within `onDraw`. Points run from 0 to 1 across the screen, y upward.
class ImmediateMaterial : public Visual {
 public:
  void DrawLine(Vec2 from, Vec2 to, Color color);
  /// Without a texture, the plain colour. `source` is in the texture's pixels; the corners are those of its bottom
  /// left, bottom right, top right and top left. A triangle repeats its last corner.
  void DrawQuad(std::array<Vec2, 4> corners, Color color, const TexturePtr& texture = nullptr, const Rect& source = {});
  /// `topLeft` is in pixels from the screen's top left.
  void DrawLabel(const TextLayout& label, Vec2 topLeft, Color color);

  void Draw(DrawList& list, const Placement& placement) override;
  /// `onDraw` runs once a frame, for the frame's own list.
  bool DrawsUnseen() const override { return false; }

  /// The drawing pass, once a frame.
  Signal<> onDraw;

 private:
  DrawList* target = nullptr;
  /// The game may let go of a picture before the frame is shown.
  std::vector<TexturePtr> texturesInUse;
};

}  // namespace vellmoor
