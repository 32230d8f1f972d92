/*
 * Steps a MessageReader through short messages and checks what is visible after a given number of
 * frames. MessageProc drives everything: its first argument sets the pace, the second is the
 * player's wish to go on and the third is automatic play. ShownText gives the plain characters so
 * far, while MarkedUpText gives the page of three lines with its style tags.
 */
#include "events/message/MessageReader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "events/message/Markup.h"

namespace vellmoor {
namespace {

/// Three lines of ten characters.
struct Reader : MessageReader {
  // The line count is set before reading starts, so the page already has its size when the first
  // text arrives.
  explicit Reader(const std::string& message) {
    SetDisplayLineCount(3);
    StartReading("Title", message);
  }
  bool IsLineOverfull(int width) override { return width > 10; }
};

TEST(MessageReader, AWaitIgnoresThePlayerForFiveSteps) {
  Reader reader("ab%wcd");
  for (int frame = 0; frame < 3; ++frame) reader.MessageProc(1, false);
  EXPECT_EQ(reader.ShownText(), "ab");
  EXPECT_TRUE(reader.IsEnd);
  // Four steps with the player pressing do not end the wait; the fifth does. Even then the text
  // stays at ab until the following step, because the releasing step shows nothing new.
  for (int frame = 0; frame < 4; ++frame) reader.MessageProc(1, true);
  EXPECT_TRUE(reader.IsWaiting);
  reader.MessageProc(1, true);
  EXPECT_FALSE(reader.IsWaiting);
  EXPECT_TRUE(reader.IsEnd);
  reader.MessageProc(1, false);
  EXPECT_EQ(reader.ShownText(), "abc");
  EXPECT_FALSE(reader.IsEnd);
}

TEST(MessageReader, ShowsAsMuchInAFrameAsItsPaceAllows) {
  // A pace of 0 and the tag %S both show everything up to the next wait, as does a player who goes
  // on. Tags such as %x and %k use up no step, while %% counts as one character. The stray byte in
  // the last case lies behind the wait and must not disturb the text before it.
  const struct {
    const char* message;
    int steps;
    bool isGoNext, isAuto;
    const char* shown;
  } cases[] = {
      {"あいうえお%wか", 2, false, false, "あい"}, {"abcdef%wg", 1, true, false, "abcdef"},
      {"abcdef%wg", 1, false, true, "a"},          {"abcdef%wg", 0, false, false, "abcdef"},
      {"%Sabc%wg", 1, false, false, "abc"},        {"ab%rcd%ref", -2, false, false, "abc"},
      {"%x%ka%%b", 2, false, false, "a%"},         {"%Sa%w\x80", 0, false, false, "a"},
  };
  for (const auto& c : cases) {
    Reader reader(c.message);
    reader.MessageProc(c.steps, c.isGoNext, c.isAuto);
    EXPECT_EQ(reader.ShownText(), c.shown) << c.message;
  }
}

TEST(MessageReader, TurnsTagsIntoStyledLines) {
  const Log::Capture log;
  // Each of the three lines ends with a newline, even an empty one. With four lines the first
  // scrolls away, and a span that began on it is opened again at the top of what remains. A span
  // without an end is closed on the last line.
  const std::pair<std::string, std::string> cases[] = {
      {"ab%isc:2:bfcde%iefg", "ab<color=#FF0000><b>cde</b></color>fg\n\n\n"},
      {"あ%isis:300:fい%rう%ieえ", "あ<i><size=44>い\nう</size></i>え\n\n"},
      {"%isbfnever", "<b>never\n\n</b>\n"},
      {"0123456789X", "0123456789\nX\n\n"},
      {"a%rb%isbfc%rd%re%ief", "b<b>c\nd\ne</b>f\n"},
      {"%isbfa%rb%rc%rd%iee", "<b>b\nc\nd</b>e\n"},
      {"%isbfold%cnew", "new\n\n\n"},
      // Broken markup loses the tag and keeps the text.
      {"half%", "half\n\n\n"},
      {"a%isc:3:Hello", "aHello\n\n\n"},
      {"%isc:x:fHi%ie!", "Hi!\n\n\n"},
      {"%isc:3fHi", "Hi\n\n\n"},
      {"a%isc", "ac\n\n\n"},
      {"%isc:99:fHi%ie", "Hi\n\n\n"},
      {markup::WithHeroName("■しゅじんこう■!", "%c%w"), "%c%w!\n\n\n"},
  };
  for (const auto& [message, expected] : cases) {
    Reader reader(message);
    // A pace of 0 runs the message through in one call; with no wait in it, the reader is inactive
    // afterwards.
    reader.MessageProc(0, false);
    EXPECT_EQ(reader.MarkedUpText(), expected) << message;
    EXPECT_FALSE(reader.IsActive) << message;
  }
  EXPECT_TRUE(log.Contains("colour 99"));
}

TEST(MessageReader, APageHoldsTenSpans) {
  std::string message;
  for (int i = 0; i < 10; ++i) message += "%isbfa%ie";
  Reader reader(message + "%isbfz%ie");
  reader.MessageProc(0, false);
  // The ten spans of one letter fill the first line. The eleventh finds no room among the spans,
  // so its z appears on the next line without a style.
  EXPECT_TRUE(reader.MarkedUpText().ends_with("<b>a</b>\nz\n\n"));
}

TEST(MessageReader, ANewMessageForgetsTheWaitOfTheOld) {
  Reader reader("%w");
  reader.MessageProc(1, false);
  // The old message is left waiting on purpose. If that state survived, the next step would show
  // nothing of the new text.
  reader.StartReading("", "%Sab%wc");
  reader.MessageProc(1, false);
  EXPECT_EQ(reader.ShownText(), "ab");
  EXPECT_TRUE(reader.IsWaiting);
  // Asking also clears the answer, so the start of a talk is reported once.
  EXPECT_TRUE(reader.IsTalkStart());
  EXPECT_FALSE(reader.IsTalkStart());
}

}  // namespace
}  // namespace vellmoor
