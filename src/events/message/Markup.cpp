/*
 * Reads the "%" tags and UTF-8 characters of a message and rewrites its text. Positions count
 * bytes, so a walk over the text steps by the size of what `CharAt` returns, which is at least one
 * byte before the end. A span tag that cannot be read whole goes to `BrokenTag`, which settles
 * only where the text resumes.
 */
#include "events/message/Markup.h"

#include <charconv>

namespace vellmoor::markup {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr int kNumberMask = 0xFF;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// Reads the separator, digits and ":" of a numbered attribute, moving `position` past them.
std::optional<int> ReadNumber(std::string_view text, std::size_t& position) {
  position += CharAt(text, position).size();
  int number = 0;
  const char* const textEnd = text.data() + text.size();
  const auto [numberEnd, error] = std::from_chars(text.data() + position, textEnd, number);
  // A number too large for an int fails here, as does one that ends the text.
  if (error != std::errc{} || numberEnd == textEnd || *numberEnd != ':') return std::nullopt;
  position = static_cast<std::size_t>(numberEnd - text.data()) + 1;
  // The low eight bits remain: 300 becomes 44.
  return number & kNumberMask;
}

/// A broken tag reaches to its "f" if one follows closely, else to its last ":"; the rest is the author's text.
SpanTag BrokenTag(std::string_view text, std::size_t attributes) {
  SpanTag tag;
  tag.end = attributes;
  // In "%isc:x:Hello" the second ":" ends the tag and "Hello" stays as text; in "%isb Hello" the
  // "b" stays too.
  for (std::size_t i = attributes; i < text.size() && text[i] > ' ' && text[i] <= '~' && text[i] != '%'; ++i) {
    if (text[i] == ':' || text[i] == 'f') tag.end = i + 1;
    if (text[i] == 'f') break;
  }
  return tag;
}

}  // namespace

SpanTag ReadSpanTag(std::string_view text, std::size_t start) {
  const std::size_t attributes = start + SPAN_OPEN.size();
  SpanTag tag;
  for (std::size_t position = attributes; position < text.size();) {
    const char letter = text[position++];
    if (letter == 'f') {
      tag.end = position;
      tag.isValid = true;
      return tag;
    }
    if (letter == 'b') tag.isBold = true;
    if (letter == 'i') tag.isItalic = true;
    if (letter == 'c' || letter == 's') {
      const std::optional<int> number = ReadNumber(text, position);
      if (!number) break;
      (letter == 'c' ? tag.color : tag.size) = number;
    }
  }
  // The result starts from an empty tag, so attributes read before the fault are dropped.
  return BrokenTag(text, attributes);
}

std::string_view CharAt(std::string_view text, std::size_t position) {
  if (position >= text.size()) return {};
  std::size_t end = position + 1;
  const bool isAscii = static_cast<unsigned char>(text[position]) < 0x80;
  while (!isAscii && end < text.size() && IsContinuationByte(text[end])) ++end;
  return text.substr(position, end - position);
}

int CountChars(std::string_view text) {
  int count = 0;
  for (std::size_t position = 0; position < text.size(); position += CharAt(text, position).size()) ++count;
  return count;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so "%" can become "%%" without growing forever.
  // `from` must not be empty.
  for (std::size_t at = text.find(from); at != kNone; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string WithHeroName(std::string message, std::string heroName) {
  // This comes before the insertion, since doubling afterwards would also break the message's own
  // tags.
  ReplaceAll(heroName, "%", "%%");
  ReplaceAll(message, HERO_PLACEHOLDER, heroName);
  return message;
}

std::string Literal(std::string text) {
  // An empty span after each "<" keeps it apart from whatever follows.
  ReplaceAll(text, "<", "<<i></i>");
  return text;
}

}  // namespace vellmoor::markup
