#include "events/message/EnglishLineBreaker.h"

#include <algorithm>
#include <initializer_list>

#include "events/message/Markup.h"
#include "events/message/SentenceLayout.h"

namespace vellmoor {
namespace {

constexpr std::size_t kNone = std::string::npos;
constexpr std::size_t kTagLength = 2;
constexpr int kBreaksPerPage = 3;

/// Stands for "%%" during the conversion, so that no rewrite takes half of it for a tag. It never occurs in UTF-8.
constexpr std::string_view kVisiblePercent = "\xFF";

struct Rewrite {
  std::string_view from;
  std::string_view to;
};

void Apply(std::string& text, std::initializer_list<Rewrite> rewrites) {
  for (const auto& [from, to] : rewrites) markup::ReplaceAll(text, from, to);
}

/// Also drops what the window would drop: broken span tags and a lone final "%".
std::string HideVisiblePercents(std::string_view rest) {
  std::string text;
  while (!rest.empty()) {
    std::size_t length = 1;
    if (rest.starts_with("%%")) {
      text += kVisiblePercent;
      length = kTagLength;
    } else if (rest.starts_with(markup::SPAN_OPEN)) {
      const markup::SpanTag tag = markup::ReadSpanTag(rest, 0);
      length = tag.end;
      if (tag.isValid) text += rest.substr(0, length);
    } else if (rest != "%") {
      text += rest.front();
    }
    rest.remove_prefix(length);
  }
  return text;
}

void MarkSentences(std::string& text) {
  Apply(text, {{"%S%w%c　%F", "%S%w%c%F"}, {"%w%c%S　", "%w%c%S"}, {"%r", " "}, {" %w ", " %w"}});
  Apply(text, {{", ", ",%s"}, {"Mr. ", "Mr.%s"}, {"Ms. ", "Ms.%s"}});
  Apply(text, {{". ", ".%M"}, {"! ", "!%M"}, {"? ", "?%M"}});
  Apply(text, {{".%w%c", ".%M%w%c"}, {"!%w%c", "!%M%w%c"}, {"?%w%c", "?%M%w%c"}});
  text += "%M";
  Apply(text, {{"%F%M", "%F"}, {"%w%M", "%w"}, {"  ", " "}, {"%L", "%r"}});
}

void TurnPageAtBreaksAfterSentences(std::string& text) {
  Apply(text, {{". %R", ".%w%c"}, {".%R", ".%w%c"}, {"! %R", "!%w%c"}, {"!%R", "!%w%c"}});
  Apply(text, {{"? %R", "?%w%c"}, {"?%R", "?%w%c"}, {"%R", "%r"}});
}

/// Where the page after a third break starts: at a page change that is already there, or else at a new one.
std::size_t TurnPage(std::string& text, std::size_t pageStart, std::size_t thirdBreak) {
  if (text.compare(thirdBreak, kTagLength, "%r") == 0) {
    for (const char* pageChange : {"%C", "%c"}) {
      if (const std::size_t at = text.find(pageChange, pageStart); at < thirdBreak) return at + kTagLength;
    }
  }
  text.insert(thirdBreak, "%C");
  return thirdBreak + kTagLength;
}

void SplitIntoPages(std::string& text) {
  text += "%C";
  std::size_t pageStart = 0;
  int breaks = 0;
  for (std::size_t cursor = 0; cursor < text.size();) {
    const std::size_t next = std::min(text.find("%r", cursor), text.find("%C", cursor));
    if (next == kNone) return;
    cursor = next + kTagLength;
    if (++breaks == kBreaksPerPage) {
      cursor = pageStart = TurnPage(text, pageStart, next);
      breaks = 0;
    }
  }
}

void TidySpacesAndWaits(std::string& text) {
  Apply(text,
        {{"%s", " "}, {"%j", " "}, {".  ", ". "}, {",  ", ", "}, {"!  ", "! "}, {"?  ", "? "}, {"...  ", "... "}});
  Apply(text, {{"%F%C", "%F"}, {"%FC", "%F"}, {"%c", "%w%c"}, {"%C", "%w%c"}});
  // Each merge can bring two more waits together, which is why some rewrites come round again.
  Apply(text, {{"%w%c%w%c", "%w%c"}, {"%w%w%c", "%w%c"}});
  Apply(text, {{"%w%F%w%c", "%w%F"}, {"%w%c%w%F", "%w%F"}, {"%w%c%F", "%w%F"}});
  Apply(text, {{"%w%w", "%w"}, {"%w%c%w%c", "%w%c"}, {"%w%r%w%c", "%w%c"}, {"%w%w", "%w"}, {"%w%c%w", "%w%c"}});
  Apply(text, {{"%r ", "%r"}, {"%c ", "%c"}, {"%c%r", "%c"}});
}

void TidyEnding(std::string& text) {
  if (text.size() > kTagLength) {
    if (text.ends_with("%c")) text.resize(text.size() - kTagLength);
    if (text.ends_with("%w")) text.resize(text.size() - kTagLength);
  }
  if (markup::CountChars(text) > static_cast<int>(2 * kTagLength) && text.ends_with("%F") && !text.ends_with("%w%F")) {
    text.insert(text.size() - kTagLength, "%w");
  }
}

/// "%N" takes the wait that follows it away.
void DropCancelledWaits(std::string& text) {
  Apply(text, {{"%N%w%c", ""}, {"%N%w", ""}, {"%N %w", ""}, {"%N%h%w", ""}, {"%cisc:", "%c%isc:"}});
}

/// The tag that ends the page from `start` on: the later of a "%c" and a "%F" side by side, else the first.
std::size_t FindPageEnd(const std::string& text, std::size_t start) {
  const std::size_t page = text.find("%c", start);
  const std::size_t finish = text.find("%F", start);
  const auto [first, second] = std::minmax(page, finish);
  return second != kNone && second - first <= kTagLength ? second : first;
}

/// Before the tags that follow the page's last space or stop; in a span that has neither, just before the page's wait.
std::size_t FindSpanClosePoint(const std::string& text, std::size_t spanText, std::size_t pageEnd) {
  const std::size_t stop = text.find_last_of(" .!?", pageEnd);
  if (stop != kNone && stop >= spanText) return text.find('%', stop);
  const bool hasWait = pageEnd >= spanText + kTagLength && text.compare(pageEnd - kTagLength, kTagLength, "%w") == 0;
  return hasWait ? pageEnd - kTagLength : pageEnd;
}

/// A new page forgets its spans, so one that crosses a page change is closed before it and opened again after it.
void ReopenSpansOnNewPages(std::string& text) {
  for (std::size_t open = text.find(markup::SPAN_OPEN); open != kNone; open = text.find(markup::SPAN_OPEN, open)) {
    const std::size_t spanText = markup::ReadSpanTag(text, open).end;
    const std::size_t close = text.find(markup::SPAN_CLOSE, spanText);
    const std::size_t pageEnd = FindPageEnd(text, spanText);
    if (close == kNone || pageEnd == kNone) return;
    if (close < pageEnd) {
      open = spanText;
      continue;
    }
    text.insert(pageEnd + kTagLength, text.substr(open, spanText - open));
    text.insert(FindSpanClosePoint(text, spanText, pageEnd), markup::SPAN_CLOSE);
    open = pageEnd + markup::SPAN_CLOSE.size() + kTagLength;
  }
}

}  // namespace

std::string BreakEnglishLines(std::string_view message, const CharMeasurer& measure) {
  const CharMeasurer measureVisible = [&](std::string_view character) {
    return measure(character == kVisiblePercent ? "%" : character);
  };
  std::string text = HideVisiblePercents(message);
  MarkSentences(text);
  text = SentenceLayout(measureVisible).Run(text);
  TurnPageAtBreaksAfterSentences(text);
  SplitIntoPages(text);
  TidySpacesAndWaits(text);
  TidyEnding(text);
  DropCancelledWaits(text);
  ReopenSpansOnNewPages(text);
  markup::ReplaceAll(text, kVisiblePercent, "%%");
  return text;
}

}  // namespace vellmoor
