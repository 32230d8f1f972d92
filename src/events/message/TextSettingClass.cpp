/*
 * Keeps the settings of one canvas text and applies them all whenever one changes. Until the text
 * can be found the settings are only stored, and each call to TextClass looks for it again.
 */
#include "events/message/TextSettingClass.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"

namespace vellmoor {
namespace {

/// What a line needs beyond its font size.
constexpr int kLinePadding = 2;

}  // namespace

void TextSettingClass::Describe(Fields& fields) {
  fields("position", position);
  fields("fontSize", fontSize);
  fields("textMaxLength", textMaxLength);
  fields("lineCount", lineCount);
  fields("lineSpace", lineSpace);
  fields("textAlignment", textAlignment);
  fields("isAlignGeometry", isAlignGeometry);
  fields("widthOverMode", widthOverMode);
  fields("heightOverMode", heightOverMode);
  fields("fontColor", fontColor);
}

Text* TextSettingClass::TextClass() {
  if (textClass || textKind == NO_TEXT) return textClass;
  textClass = UIManager::Instance()->GetCanvasTalkText(textKind);
  if (textClass) {
    // textClass is already assigned at this point, so the TextClass call inside Set returns at
    // once instead of entering this branch again.
    Set();
    textClass->text.clear();
  }
  return textClass;
}

void TextSettingClass::Set() {
  Text* text = TextClass();
  if (!text) return;
  text->GetNode().SetAnchoredPosition(position);

  text->fontSize = fontSize;
  text->lineSpacing = lineSpace;
  text->alignment = textAlignment;
  text->alignsByInk = isAlignGeometry;
  text->wrap = widthOverMode == eWidthOverMode::Wrap;
  text->truncate = heightOverMode == eHeightOverMode::Truncate;
  text->shrinkToFit = false;
  text->color = fontColor;
  text->takesTouches = false;
  SetDrawRectSize();
}

void TextSettingClass::SetDrawRectSize() {
  if (const Text* text = TextClass()) text->GetNode().SetSize(DrawRectSize());
}

// A font size of 32 with 20 characters a line and 3 lines at spacing 1 gives a width of 640 and a
// height of 3 * 34 = 102.
Vec2 TextSettingClass::DrawRectSize() const {
  return {fontSize * textMaxLength, lineSpace * static_cast<float>(lineCount) * (fontSize + kLinePadding)};
}

}  // namespace vellmoor
