#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// What the message window and the English line breaker must agree on about the "%" tags of a message.
namespace vellmoor::markup {

/// Stands for the hero's name in titles and messages.
inline constexpr std::string_view HERO_PLACEHOLDER = "■しゅじんこう■";
inline constexpr std::string_view SPAN_OPEN = "%is";
inline constexpr std::string_view SPAN_CLOSE = "%ie";

/// A span's opening tag, such as "%isc:3:bf".
struct SpanTag {
  /// Where the text goes on after the tag.
  std::size_t end = 0;
  /// A tag with a bad number or without its closing "f" has no attributes, and takes as little text as it can.
  bool isValid = false;
  std::optional<int> color;
  std::optional<int> size;
  bool isBold = false;
  bool isItalic = false;
};

/// Reads the tag whose "%is" stands at `start`.
SpanTag ReadSpanTag(std::string_view text, std::size_t start);

/// The UTF-8 character at `position`; empty at the end of the text.
std::string_view CharAt(std::string_view text, std::size_t position);
int CountChars(std::string_view text);

/// Replaces every occurrence, in one pass.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

/// The message with the hero's name filled in, so that no "%" of the name can start a tag.
std::string WithHeroName(std::string message, std::string heroName);

/// The text in a form in which a canvas text takes none of it for a rich-text tag.
std::string Literal(std::string text);

}  // namespace vellmoor::markup
