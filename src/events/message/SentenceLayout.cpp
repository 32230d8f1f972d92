/*
 * Measures a marked-up message word by word and writes it out as lines and pages. Run cuts the
 * source into tokens, which gather in the pending word of both drafts until a separator or
 * sentence end makes FitWord decide whether a line break goes before that word. At a sentence end
 * one draft moves to the output and both start again, except near the edge, where both carry on
 * into the next sentence. EndText settles what is still pending. Run does not reset its state, so
 * an object serves for one text.
 */
#include "events/message/SentenceLayout.h"

#include "events/message/Markup.h"

namespace vellmoor {
namespace {

constexpr int kLineWidth = 577;
constexpr int kNearEdgeWidth = 478;

/// One character, or one whole tag.
std::string_view TokenAt(std::string_view text, std::size_t position) {
  const std::string_view rest = text.substr(position);
  if (rest.starts_with(markup::SPAN_OPEN)) return rest.substr(0, markup::ReadSpanTag(rest, 0).end);
  if (rest.starts_with(markup::SPAN_CLOSE)) return markup::SPAN_CLOSE;
  if (rest.starts_with('%')) return rest.substr(0, 1 + markup::CharAt(rest, 1).size());
  return markup::CharAt(rest, 0);
}

}  // namespace

void SentenceLayout::Draft::FlushWord(std::string_view separator) {
  text.append(word).append(separator);
  word.clear();
  wordWidth = 0;
}

std::string SentenceLayout::Run(std::string_view source) {
  for (std::size_t position = 0; position < source.size();) {
    const std::string_view token = TokenAt(source, position);
    position += token.size();
    if (token == "%s") {
      ExtendWord(token, spaceWidth);
    } else if (token == "%j") {
      ExtendWord(token, 0);
      running.lineWidth = fresh.lineWidth = 0;
    } else if (token == "%M" && isHeld) {
      ExtendWord(" ", spaceWidth);
    } else if (token == "%M") {
      EndSentence(FitWord(0));
    } else if (token == " " || token.starts_with('%')) {
      EndWord(token);
    } else {
      ExtendWord(token, measure(token));
    }
  }
  EndText();
  return output;
}

void SentenceLayout::ExtendWord(std::string_view text, int width) {
  for (Draft* draft : {&running, &fresh}) {
    draft->word += text;
    draft->wordWidth += width;
  }
}

// The separator counts in the test: a line of 500, a word of 70 and a space of 10 make 580, over
// 577, so a break goes in and the line is 70 wide. The running width is only returned, not stored,
// because a held word stays pending and would be counted twice.
int SentenceLayout::FitWord(int separatorWidth) {
  int lineWidth = running.lineWidth + running.wordWidth + separatorWidth;
  if (lineWidth > kLineWidth) {
    running.text += Indented("%R");
    lineWidth = running.wordWidth;
    ++lineCount;
    isHeld = false;
  }
  fresh.lineWidth += fresh.wordWidth + separatorWidth;
  if (fresh.lineWidth > kLineWidth) {
    fresh.text += Indented("%R");
    fresh.lineWidth = fresh.wordWidth;
  }
  return lineWidth;
}

void SentenceLayout::EndWord(std::string_view separator) {
  // The word is fitted before the separator takes effect, so a break before it still uses the
  // indent in force ahead of a "%h".
  running.lineWidth = FitWord(separator == " " ? spaceWidth : 0);
  std::string text(separator);
  if (separator == "%h") {
    isIndenting = true;
  } else if (separator == "%R") {
    text = Indented("%C");
    StartLine();
  } else if (separator == "%r") {
    ++lineCount;
    StartLine();
  } else if (separator == "%c") {
    lineCount = earlierLineCount = 0;
    isIndenting = false;
    StartLine();
  }
  running.FlushWord(text);
  fresh.FlushWord(text);
}

void SentenceLayout::StartLine() {
  running.lineWidth = fresh.lineWidth = 0;
  isHeld = false;
}

void SentenceLayout::EndSentence(int lineWidth) {
  if (IsPageOverfull()) {
    StartPageWithSentence();
  } else if (lineWidth > kNearEdgeWidth && running.word.find_first_of(".,!?") != std::string::npos) {
    HoldSentenceAtEdge();
  } else {
    RunSentenceOn(lineWidth);
  }
}

void SentenceLayout::StartPageWithSentence() {
  fresh.FlushWord("");
  if (!output.empty()) output += "%c";
  output += Indented(fresh.text);
  earlierLineCount = lineCount;
  lineCount = 0;
  running = {};
  // The next sentence runs on from where this one ended on the new page.
  running.lineWidth = fresh.lineWidth;
  fresh = {};
}

void SentenceLayout::HoldSentenceAtEdge() {
  // The running draft keeps this word pending, so the next sentence's first word joins it and a
  // break moves both together. Nothing goes to the output yet.
  running.word += " ";
  running.wordWidth += spaceWidth;
  if (fresh.text.empty()) {
    // A sentence of one word is too little for a page of its own, so it leads into the next one.
    fresh.FlushWord(" ");
    fresh.lineWidth += spaceWidth;
  } else {
    fresh.FlushWord("%w%c");
    fresh.lineWidth = 0;
  }
  earlierLineCount += lineCount;
  isHeld = true;
}

void SentenceLayout::RunSentenceOn(int lineWidth) {
  running.FlushWord(" ");
  // A sentence that opened a page has no space after it yet.
  const bool isSpaceOwed = !output.empty() && !output.ends_with(' ');
  if (isSpaceOwed && !running.text.starts_with(' ') && !running.text.starts_with("%w")) output += ' ';
  output += running.text;
  // lineCount is not cleared here, so later sentences build on it: after one break both counts are
  // 1, and one more break overfills the page.
  earlierLineCount += lineCount;
  running = {};
  running.lineWidth = lineWidth;
  fresh = {};
}

void SentenceLayout::EndText() {
  // No separator follows the last word, so its fit is checked here.
  if (running.lineWidth + running.wordWidth > kLineWidth && running.word != " " && !running.text.empty()) {
    running.text += "%r";
    ++lineCount;
  }
  running.FlushWord("");
  fresh.FlushWord("");
  if (IsPageOverfull()) {
    output += (output.empty() ? "" : "%c") + fresh.text;
  } else if (!running.text.empty()) {
    output += (output.empty() ? "" : " ") + running.text;
  }
}

// Both counts are of breaks, not lines: with no earlier ones, two breaks make three lines and
// still fit, while a third does not.
bool SentenceLayout::IsPageOverfull() const {
  if (earlierLineCount == 0) return lineCount >= 3;
  if (earlierLineCount == 1) return lineCount >= 2;
  return true;
}

std::string SentenceLayout::Indented(std::string_view mark) const {
  return std::string(mark) + (isIndenting ? "%h" : "");
}

}  // namespace vellmoor
