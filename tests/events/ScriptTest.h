#pragma once

#include <gmock/gmock.h>

#include "events/GEvent.h"
#include "events/GMessage.h"
#include "events/script/AdventureEventHeader.h"
#include "events/script/GEventHeader.h"
#include "events/script/NovaLib_EventHeader.h"
#include "framework/ui/UIManager.h"
#include "support/EngineTest.h"

namespace vellmoor {

/// The bytes of one eventer, written by hand.
struct Code {
  Code(std::initializer_list<int> words = {}) { Words(words); }

  Code& Words(std::initializer_list<int> words) {
    for (const int word : words) Byte(word >> 8).Byte(word);
    return *this;
  }
  Code& Byte(int value) {
    bytes += static_cast<char>(value);
    return *this;
  }
  /// The next block starts here.
  Code& Block() {
    blocks.push_back(static_cast<int>(bytes.size()));
    return *this;
  }

  std::string bytes;
  std::vector<int> blocks;
};

/// The started game on an empty stage, stepping its scripts each frame as the field does.
class ScriptTest : public EngineTest,
                   protected GEventHeader,
                   protected AdventureEventHeader,
                   protected NovaLib_EventHeader {
 protected:
  using EngineTest::EngineTest;

  void SetUp() override {
    BootToTitle();
    driver.Wait(90);
    LoadScene("Stage");
    UIManager::Instance()->EventSystemEnable();
    driver.afterFrame = [this] {
      Events().FlashProc();
      isHeld = !Events().MainProc();
      Events().PlayAll();
    };
    // The last list of the start-up still has its finish to run.
    Finish();
  }

  static GEvent& Events() { return *GEvent::Instance(); }

  /// Writes the event file "test", whose eventers are named "a", "b" and so on, with its English texts.
  void Write(const std::vector<Code>& eventers, const std::vector<std::string>& texts = {}) {
    std::string names(1, static_cast<char>(eventers.size()));
    Code directory;
    std::string records;
    for (std::size_t i = 0; i < eventers.size(); ++i) {
      Code record{static_cast<int>(eventers[i].blocks.size())};
      for (const int address : eventers[i].blocks) record.Words({address});
      record.bytes += eventers[i].bytes;
      names += {static_cast<char>('a' + i), '\n'};
      directory.Words(
          {0, static_cast<int>(1 + 6 * eventers.size() + records.size()), static_cast<int>(record.bytes.size())});
      records += record.bytes;
    }
    WriteResource("Bin/test", names + directory.bytes + records);
    std::string table = std::string(13, '\0') + Code{static_cast<int>(texts.size())}.bytes;
    for (const std::string& text : texts) table += text + '\n';
    WriteResource("Bin/ev_str_test_en", table);
  }

  /// Starts the code, with a finish after it.
  void Start(Code code, const std::vector<std::string>& texts = {}) {
    Write({code.Words({EV_FINISH})}, texts);
    ASSERT_EQ(Events().SetEventer("test", "a"), 0);
  }

  /// The frames until every script has ended.
  int Finish() {
    int frames = 0;
    for (; Events().GetPlayingCount() > 0 && frames < Driver::kDefaultPatience; ++frames) driver.Wait();
    EXPECT_EQ(Events().GetPlayingCount(), 0);
    return frames;
  }

  int Execute(const Code& code, const std::vector<std::string>& texts = {}) {
    Start(code, texts);
    return Finish();
  }

  void TapAnywhere() { driver.Tap({100, 600}); }

  /// An event window held the scene in the last frame.
  bool isHeld = false;
};

}  // namespace vellmoor
