#pragma once

#include <string>
#include <string_view>

#include "events/message/EnglishLineBreaker.h"

namespace vellmoor {

/// The measuring pass of BreakEnglishLines.
///
/// Each sentence is laid out twice: running on from the sentence before it, and fresh from the start of a line. At its
/// end the running layout is kept, unless it overfills the page; then the fresh one opens a new page.
///
/// Besides the window's tags it reads these marks: "%M" sentence end, "%s" space that belongs to the word before it,
/// "%j" joining space, "%h" indent, "%R" forced page. It writes "%R" for a computed break and "%C" for a page change.
class SentenceLayout {
 public:
  explicit SentenceLayout(const CharMeasurer& measure) : measure(measure), spaceWidth(measure(" ")) {}

  std::string Run(std::string_view source);

 private:
  struct Draft {
    void FlushWord(std::string_view separator);

    std::string text;
    std::string word;
    int wordWidth = 0;
    int lineWidth = 0;
  };

  void ExtendWord(std::string_view text, int width);
  void EndWord(std::string_view separator);
  /// Breaks before the word where it does not fit. Returns the running line's width with the word on it.
  int FitWord(int separatorWidth);
  void StartLine();
  void EndSentence(int lineWidth);
  void StartPageWithSentence();
  void HoldSentenceAtEdge();
  void RunSentenceOn(int lineWidth);
  void EndText();
  bool IsPageOverfull() const;
  std::string Indented(std::string_view mark) const;

  const CharMeasurer& measure;
  const int spaceWidth;
  Draft running;
  Draft fresh;
  std::string output;
  int lineCount = 0;
  int earlierLineCount = 0;
  /// A sentence ended near the edge; until the next line starts, sentence ends are plain spaces.
  bool isHeld = false;
  bool isIndenting = false;
};

}  // namespace vellmoor
