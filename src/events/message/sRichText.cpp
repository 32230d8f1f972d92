/*
 * Records styled spans by line and slot, and weaves their tags into the plain text of the lines.
 * SetStart and SetEnd fill the slot at nowCount, SetEnd then moves on to the next slot, and
 * SetLineReturn shifts the records when the lines scroll. A span keeps its slot number on each
 * line it touches, which is how SetMessage matches an end to a start on a line above.
 */
#include "events/message/sRichText.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "events/message/Markup.h"
#include "framework/util/Util.h"

namespace vellmoor {
namespace {

/// Copies a line piece by piece, so that tags can go in between.
class LineCopier {
 public:
  explicit LineCopier(std::string_view line) : rest(line) {}

  // The index counts characters from the start of the line, so calls must go forward: UpTo(2) and
  // then UpTo(5) returns characters 2 to 4.
  std::string UpTo(int index) {
    std::size_t size = 0;
    for (; copied < index; ++copied) size += markup::CharAt(rest, size).size();
    const std::string piece(rest.substr(0, size));
    rest.remove_prefix(size);
    return markup::Literal(piece);
  }
  std::string Rest() const { return markup::Literal(std::string(rest)); }

 private:
  std::string_view rest;
  int copied = 0;
};

}  // namespace

sRichText::sRichText(int line, int length)
    : LINE_LENGTH(line), CHANGE_LENGTH(length), changes(line, std::vector<Change>(length)) {}

void sRichText::Init() {
  nowCount = 0;
  for (auto& line : changes) std::ranges::fill(line, Change{});
}

// Null once the page has used up its spans; SetStart and SetEnd then drop the style and the text
// stays plain.
sRichText::Change* sRichText::CurrentChange(int line) {
  return nowCount < CHANGE_LENGTH ? &changes[line][nowCount] : nullptr;
}

void sRichText::SetStart(eRichTextKind kind, int line, int index, int value) {
  // OpeningTags indexes the colour list with the stored value, so only a listed colour may be
  // stored.
  if (kind == eRichTextKind::Color && (value < 0 || value >= std::ssize(Util::colorListString))) {
    Log::Error("A message asks for colour {}, which does not exist", value);
    return;
  }
  Change* entry = CurrentChange(line);
  if (!entry) return;
  entry->changeStart = index;
  entry->changeKind |= static_cast<int>(kind);
  if (kind == eRichTextKind::Color) entry->changeColor = value;
  if (kind == eRichTextKind::Size) entry->changeSize = value;
}

void sRichText::SetEnd(int line, int index) {
  Change* entry = CurrentChange(line);
  if (!entry) return;
  entry->changeEnd = index;
  ++nowCount;
}

void sRichText::SetLineReturn() {
  for (int line = 0; line + 1 < LINE_LENGTH; ++line) {
    for (int span = 0; span < CHANGE_LENGTH; ++span) {
      Change& upper = changes[line][span];
      Change& lower = changes[line + 1][span];
      if (upper.changeStart >= 0 && upper.changeEnd < 0)
        lower = {0, lower.changeEnd, upper.changeKind, upper.changeColor, upper.changeSize};
      upper = lower;
    }
  }
  if (!changes.empty()) std::ranges::fill(changes.back(), Change{});
}

std::string sRichText::SetMessage(std::span<const std::string> dispString) const {
  std::string text;
  const Change* open = nullptr;
  int cursor = 0;
  for (int line = 0; line < LINE_LENGTH; ++line) {
    LineCopier copier(dispString[line]);
    for (int span = cursor; span < CHANGE_LENGTH; ++span) {
      const Change& entry = changes[line][span];
      if (!open) {
        if (entry.changeStart < 0) continue;
        text += copier.UpTo(entry.changeStart) + entry.OpeningTags();
        open = &entry;
        cursor = span;
      }
      // An open span takes the rest of this line, and the next line resumes at the same slot.
      if (entry.changeEnd < 0) break;
      text += copier.UpTo(entry.changeEnd) + open->ClosingTags();
      open = nullptr;
    }
    text += copier.Rest();
    if (open && line + 1 == LINE_LENGTH) text += open->ClosingTags();
    text += '\n';
  }
  return text;
}

std::string sRichText::Change::OpeningTags() const {
  std::string tags;
  if (Has(eRichTextKind::Color)) tags += fmt::format("<color=#{}>", Util::colorListString[changeColor]);
  if (Has(eRichTextKind::Strong)) tags += "<b>";
  if (Has(eRichTextKind::Italic)) tags += "<i>";
  if (Has(eRichTextKind::Size)) tags += fmt::format("<size={}>", changeSize);
  return tags;
}

// Closes in the reverse order of OpeningTags, so that the tags nest.
std::string sRichText::Change::ClosingTags() const {
  std::string tags;
  if (Has(eRichTextKind::Size)) tags += "</size>";
  if (Has(eRichTextKind::Italic)) tags += "</i>";
  if (Has(eRichTextKind::Strong)) tags += "</b>";
  if (Has(eRichTextKind::Color)) tags += "</color>";
  return tags;
}

}  // namespace vellmoor
