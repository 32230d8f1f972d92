#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace vellmoor {

class Fields;
class Text;

enum class eWidthOverMode { Wrap, Overflow };
enum class eHeightOverMode { Truncate, Overflow };

/// The settings of one text of the talk window, which it keeps applied to that text.
class TextSettingClass {
 public:
  static constexpr int NO_TEXT = -1;

  void Describe(Fields& fields);

  /// The canvas text, set up and emptied on first use; null while there is none.
  Text* TextClass();
  /// Applies every setting.
  void Set();
  Vec2 DrawRectSize() const;
  /// Sizes the text for its lines and their length.
  void SetDrawRectSize();

  void SetPosition(float x, float y) { Change(position, Vec2(x, y)); }
  void SetFontSize(int size) { Change(fontSize, size); }
  void SetTextMaxLength(int length) { Change(textMaxLength, length); }
  void SetLineCount(int count) { Change(lineCount, count); }
  void SetLineSpace(float space) { Change(lineSpace, space); }
  void SetAlignment(Alignment anchor) { Change(textAlignment, anchor); }
  void SetAlignGeometry(bool is) { Change(isAlignGeometry, is); }
  void SetWidthOverMode(eWidthOverMode mode) { Change(widthOverMode, mode); }
  void SetHeightOverMode(eHeightOverMode mode) { Change(heightOverMode, mode); }
  void SetDefaultColor(Color color) { Change(fontColor, color); }

  /// Which text of the talk canvas: 0 the title, 1 the message.
  int textKind = NO_TEXT;
  Vec2 position{0, 0};
  int fontSize = 32;
  /// Characters a line.
  int textMaxLength = 1;
  int lineCount = 1;
  float lineSpace = 1;
  Alignment textAlignment = Alignment::UpperLeft;
  bool isAlignGeometry = false;
  eWidthOverMode widthOverMode = eWidthOverMode::Overflow;
  eHeightOverMode heightOverMode = eHeightOverMode::Overflow;
  Color fontColor = Color::White();

 private:
  template <class T>
  void Change(T& setting, T value) {
    setting = value;
    Set();
  }

  Ref<Text> textClass;
};

}  // namespace vellmoor
