// Text in the interface, with the markup of render/TextLayout.h.
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace vellmoor {

class Text : public Graphic {
 public:
  Text() { takesTouches = false; }

  // Answered at once, also while the text is hidden.
  /// The widest line without wrapping.
  float PreferredWidth() const;
  /// The height at the node's present width.
  float PreferredHeight() const { return Layout().size.y; }
  /// The width that `other` would have in this text's font.
  float WidthOf(std::string_view other) const;
  const TextLayout& Layout() const;
  /// Where the glyphs are, in the node's space.
  Rect TextRect() const;

  void Describe(Fields& fields) override;
  void Draw(DrawList& list, const Placement& placement) override;

  std::string text;
  FontId font = FontId::Default;
  int fontSize = 28;
  bool bold = false;
  bool richText = true;
  float lineSpacing = 1;
  Alignment alignment = Alignment::UpperLeft;
  /// Aligns the shapes of the glyphs, instead of the lines with the room that they leave around them.
  bool alignsByInk = false;
  /// Breaks lines at the node's width, by the rules of English and Japanese. Off: lines overflow.
  bool wrap = false;
  /// Leaves out the lines that end below the node.
  bool truncate = false;
  /// Shrinks the font, down to `minFontSize`, until the text fits the node.
  bool shrinkToFit = false;
  int minFontSize = 14;
  /// A clear colour draws none.
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset{2, -2};
  Color outlineColor = Color::Clear();
  float outlineWidth = 2;
  /// For a text on a node that is always scaled: the same scale, so that its glyphs are drawn sharp at that size.
  float glyphScale = 1;

 private:
  TextLayout::Options OptionsFor(float wrapWidth) const;

  mutable TextLayout layout;
  mutable std::string laidOutText;
  mutable TextLayout::Options laidOutOptions{.fontSize = -1};
  mutable Vec2 laidOutBox;
};

}  // namespace vellmoor
