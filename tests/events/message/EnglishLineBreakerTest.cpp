/*
 * Passes messages through BreakEnglishLines with a simple width measure and compares the markup
 * that comes back. Fixed cases pin down where lines and pages turn and how the tags in the input
 * are rewritten. A final run over random messages checks the words alone, whatever the layout.
 */
#include "events/message/EnglishLineBreaker.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

namespace vellmoor {
namespace {

// A space is 5 wide and other characters 10, so "word " takes 45. Twelve of them fit on a line and
// a thirteenth does not, which the expected texts below depend on.
std::string Break(const std::string& message) {
  return BreakEnglishLines(message, [](std::string_view character) { return character == " " ? 5 : 10; });
}

std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "word ";
  return text;
}

// Line, wait and page tags turn into spaces, then the text is split at white space. Two texts
// compare equal when the same words come in the same order, wherever the breaks fall.
std::vector<std::string> VisibleWords(const std::string& text) {
  const std::string plain = std::regex_replace(text, std::regex("%[rwc]"), " ");
  std::istringstream stream(plain);
  return {std::istream_iterator<std::string>(stream), {}};
}

TEST(EnglishLineBreaker, LaysOutSentencesAndTags) {
  const std::string fifty(50, 'A');
  // Several rules show here: %r is only a space to be laid out again, %L forces a line, and %R
  // turns the page with a wait. In the last case 40 words fill three lines of twelve, and the
  // other four open a new page.
  const std::pair<std::string, std::string> cases[] = {
      {"Hello there. How are you today? I am fine.", "Hello there. How are you today? I am fine. "},
      {fifty + ". Then more text follows here.", fifty + ". Then %rmore text follows here. "},
      {"Line one%rLine two", "Line one Line two "},
      {"Line one%LLine two", "Line one%rLine two "},
      {"One%RTwo", "One%w%cTwo "},
      {"Wait here%w and go on.%F", "Wait here%w and go on.%w%F"},
      {"Well, Mr. Hare.%w%k", "Well, Mr. Hare.%w%k "},
      {"Quick%N%cpage", "Quickpage "},
      {"100%%sure, 5%%r", "100%%sure, 5%%r "},
      {"%isbfBold%ie text", "%isbfBold%ie text "},
      {"%isc:x:fBroken, half%", "Broken, half "},
      {Words(39) + "word", Words(12) + "%r" + Words(12) + "%r" + Words(12) + "%w%c" + Words(3) + "word"},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(Break(message), expected) << message;
}

TEST(EnglishLineBreaker, StartsAPageWithASentenceThatWouldNotFit) {
  // Twenty-five words fill two lines and leave one word and the end of the sentence on the third.
  // The next sentence starts on a fresh page.
  EXPECT_EQ(Break(Words(25) + "end. " + Words(3) + "next. Short. Last."),
            Words(12) + "%r" + Words(12) + "%rword end. %w%c" + Words(3) + "next.%w%cShort. Last. ");
}

TEST(EnglishLineBreaker, ReopensASpanOnTheNextPage) {
  // A span that is open at a page turn is closed before it and opened again after it with the same
  // value, so each page carries complete markup.
  EXPECT_EQ(Break("%isc:3:fOne.%w%cTwo%ie"), "%isc:3:fOne. %ie%w%c%isc:3:fTwo%ie ");
  EXPECT_EQ(Break("%isbfOne%cTwo%ie"), "%isbfOne%ie%w%c%isbfTwo%ie ");
  EXPECT_EQ(Break("Say %isbfOne%cTwo%ie"), "Say %isbfOne%ie%w%c%isbfTwo%ie ");
}

TEST(EnglishLineBreaker, NeverLosesOrJoinsAWord) {
  std::vector<std::string> messages = {std::string(45, 'A') + ". Yes. " + Words(40) + "end."};
  // The fixed seed produces the same messages on each run, so a failure can be repeated.
  std::mt19937 random(1);
  const char* const endings[] = {" ", " ", " ", ". ", ", ", "? "};
  while (messages.size() < 300) {
    std::string& message = messages.emplace_back();
    for (int i = 0; i < 50; ++i) message += std::string(1 + random() % 9, 'a' + i % 26) + endings[random() % 6];
  }
  for (const std::string& message : messages) ASSERT_EQ(VisibleWords(Break(message)), VisibleWords(message));
}

}  // namespace
}  // namespace vellmoor
