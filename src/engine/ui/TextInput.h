// One line of editable text. A click starts the editing; Enter, Escape or a touch elsewhere ends it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vellmoor {

class TextInput : public Widget {
 public:
  const std::string& GetText() const { return text; }
  /// Raises `onValueChanged` if the text differs; a listener may set it again.
  void SetText(std::string newText);
  bool IsFocused() const { return focused; }
  void Focus();
  /// Raises `onEndEdit` if the field had the focus.
  void Unfocus();

  void Describe(Fields& fields) override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnPointer(PointerPhase phase, PointerEvent& event) override;

  /// Shows the text, what the input method is composing, and the caret.
  Ref<Text> label;
  /// Optional; active while the field is empty and not being edited.
  Ref<Node> placeholder;
  /// In characters; 0 is no limit.
  int characterLimit = 0;
  Signal<const std::string&> onValueChanged, onEndEdit;

 private:
  std::string text;
  bool focused = false;
  std::int64_t focusFrame = 0;
  Ref<Node> caret;
};

}  // namespace vellmoor
