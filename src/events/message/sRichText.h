#pragma once

#include <span>
#include <string>
#include <vector>

namespace vellmoor {

/// The bits of a span's style.
enum class eRichTextKind { None = 0, Color = 1, Strong = 2, Italic = 4, Size = 8 };

/// The styled spans of the message window's lines: records them, scrolls them, and writes the lines as tagged text.
class sRichText {
 public:
  sRichText() = default;
  /// Room for `length` spans a page, over `line` lines.
  sRichText(int line, int length);

  void Init();
  /// Starts the current span at a character of a line, or adds a style to it. `value` is the colour index or size.
  void SetStart(eRichTextKind kind, int line, int index, int value);
  void SetEnd(int line, int index);
  /// Scrolls the spans up one line; an open span restarts at the head of the line below it.
  void SetLineReturn();
  /// The lines with their tags, each followed by a line feed. The lines' own characters are never read as tags.
  std::string SetMessage(std::span<const std::string> dispString) const;

  int LINE_LENGTH = 0;
  int CHANGE_LENGTH = 0;
  /// The span being recorded.
  int nowCount = 0;

 private:
  /// What one span does on one line.
  struct Change {
    bool Has(eRichTextKind style) const { return (changeKind & static_cast<int>(style)) != 0; }
    std::string OpeningTags() const;
    std::string ClosingTags() const;

    int changeStart = -1;
    int changeEnd = -1;
    int changeKind = 0;
    int changeColor = -1;
    int changeSize = -1;
  };

  Change* CurrentChange(int line);

  /// By line, then by span.
  std::vector<std::vector<Change>> changes;
};

}  // namespace vellmoor
