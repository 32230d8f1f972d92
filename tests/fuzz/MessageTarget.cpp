// The input is a message. It is typed into the real talk window, with and without the English line breaker, and laid
// out as a canvas text.
#include "app/Game.h"
#include "engine/render/TextLayout.h"
#include "events/GEvent.h"
#include "events/GMessage.h"
#include "fuzz/FuzzTarget.h"

namespace vellmoor {
namespace {

class MessageTarget : public FuzzTarget {
 public:
  MessageTarget() {
    StartGame();
    driver.Run("until-scene TitleScene");
    GEvent::Instance()->OnTalkUI(true);
  }

  std::vector<Bytes> Seeds() override {
    std::vector<std::string> lines = {"<b>A <i>b</i></b> <size=40>c <color=#ff000080>d</color></size> <color=red>e",
                                      "%isc:3:s:40:bifA%Lb%ie%R%%%S%r%w%c%k%F ■しゅじんこう■ %M%s%j%h%C"};
    for (const char* name : {"ev_str_ev_story_en", "ev_str_ev_story_jp", "ev_str_ev_emberwick_en"})
      std::ranges::copy(ParseStringTable(BinFile(name), false), std::back_inserter(lines));
    std::vector<Bytes> seeds;
    for (const std::string& line : lines) seeds.emplace_back(line.begin(), line.end());
    return seeds;
  }

  void Run(ByteView input) override {
    driver.log.entries.clear();
    const std::string message(input.begin(), input.end());
    Type(message, kStepsPerFrame);
    Type(GEvent::Instance()->EnglishLineFeedConverter_2(GEvent::ENGLISH_MES_CONV_TYPE_0, message),
         GMessage::LINE_BY_LINE);
    const TextLayout wrapped(message, {.wrapWidth = kWrapWidth});
  }

 private:
  static constexpr int kStepsPerFrame = 20;
  static constexpr float kWrapWidth = 200;

  static void Type(const std::string& message, int speed) {
    GMessage& window = *GMessage::Instance();
    window.SetMessage("", message);
    // No character or tag takes longer than a wait for the player.
    for (auto framesLeft = (std::ssize(message) + 1) * (window.keyWaitFrame + 2); window.IsActive; --framesLeft) {
      if (framesLeft == 0) throw StepFailure("the message never ends");
      window.MessageProc(speed, window.IsMessageWaiting());
      window.DrawMessage();
    }
    window.GetTextWidth();
    window.KillMessage();
    window.CleanText(true);
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> CreateMessageTarget() { return std::make_unique<MessageTarget>(); }

}  // namespace vellmoor
