// The input is a script, which runs in the village of a new game while the player keeps pressing on. Its first byte
// picks the built string table that goes with it. The rest is an event file or, when it starts with a zero (a file of
// no eventers), the record of one eventer, which can grow and shrink without a directory to keep right.
#include <fstream>

#include "drive/FieldPlayer.h"
#include "drive/SavedGame.h"
#include "engine/input/Input.h"
#include "events/GEvent.h"
#include "engine/core/Time.h"
#include "events/script/NovaLib_EventHeader.h"
#include "events/system/NovaLib_GSystem.h"
#include "field/FieldScene.h"
#include "fuzz/FuzzTarget.h"
#include "script/Commands.h"

namespace vellmoor {
namespace {

constexpr const char* kEventFile = "fuzz";
constexpr std::string_view kTablePrefix = "ev_str_", kEnglishSuffix = "_en";

Bytes RecordOf(const Eventer& eventer) {
  Bytes record;
  AppendShort(record, static_cast<int>(eventer.blockAdress.size()));
  for (const int address : eventer.blockAdress) AppendShort(record, address);
  std::ranges::copy(eventer.code, std::back_inserter(record));
  return record;
}

/// A real command, with operands that are mostly small or extreme.
Bytes AnyCommand(std::minstd_rand& dice) {
  constexpr int kOperands[] = {0, 0, 0, 0, 1, 1, 1, 2, 3, 4, 5, 9, 20, 100, 255, 1000, 32767, -1, -1, -2, -100, -32768};
  const pack::Command& command = pack::AllCommands()[dice() % pack::AllCommands().size()];
  Bytes code;
  AppendShort(code, command.number);
  for (auto left = command.operands.empty() ? 0 : 1 + dice() % 6; left > 0; --left) {
    const int operand = kOperands[dice() % std::size(kOperands)];
    dice() % 8 == 0 ? code.push_back(static_cast<std::uint8_t>(operand)) : AppendShort(code, operand);
  }
  return code;
}

class EventTarget : public FuzzTarget {
 public:
  EventTarget() {
    std::erase_if(tables, [](const std::string& name) { return !name.ends_with(kEnglishSuffix); });
  }

  std::vector<Bytes> Seeds() override {
    std::vector<Bytes> seeds;
    for (std::size_t table = 0; table < tables.size(); ++table) {
      const auto add = [&](Bytes seed) {
        seed.insert(seed.begin(), static_cast<std::uint8_t>(table));
        seeds.push_back(std::move(seed));
      };
      const std::string stem = tables[table].substr(0, tables[table].size() - kEnglishSuffix.size());
      const Bytes bytes = BinFile(stem.substr(kTablePrefix.size()));
      const EventFile file(bytes);
      add(bytes);
      for (const std::string& name : file.Names()) add(RecordOf(*file.Find(name)));
    }
    return seeds;
  }

  void Run(ByteView input) override {
    if (input.size() < 2) return;
    if (runsLeft-- <= 0 || !ScriptsCanRun()) StartNewGame();
    const Bytes strings = BinFile(tables[input[0] % tables.size()]);
    input[1] == 0 ? StartRecord(input.subspan(1), strings) : StartFile(input.subspan(1), strings);
    for (int frame = 0; frame < kMostFrames && GEvent::Instance()->GetPlayingCount() > 0; ++frame) PressOn();
    for (int frame = 0; frame < kFramesAfter; ++frame) PressOn();
    Draw();
    GEvent::Instance()->DeleteAllEventer();
  }

  /// Puts a few commands at the head of a record's code, where they are sure to run.
  bool Mutate(Bytes& input, std::minstd_rand& dice) const override {
    if (input.size() < 3 || input[1] != 0 || dice() % 2 == 0) return false;
    const std::size_t codeStart = std::min<std::size_t>(3 + 2 * input[2], input.size());
    for (auto left = 1 + dice() % 6; left > 0; --left) {
      const Bytes command = AnyCommand(dice);
      input.insert(input.begin() + codeStart, command.begin(), command.end());
    }
    return true;
  }

 private:
  static constexpr int kMostFrames = 100, kFramesAfter = 8;
  /// A start costs as much as a hundred inputs, so they share a game. A find may need what earlier ones did to it.
  static constexpr int kRunsPerGame = 300;
  /// Enough to lose or win a battle.
  static constexpr int kRecoveryFrames = 2000;

  void StartNewGame() {
    driver.Restart([] { SavedGame().Write(); });
    driver.Run("include parts/start-any-language.play\nfinish-talk");
    runsLeft = kRunsPerGame;
  }

  void PressOn() {
    Input::FeedButton("A", Time::Frame() % 4 < 2);
    driver.SetStick({Time::Frame() % 64 < 32 ? 1 : -1, 0});
    driver.Wait();
  }

  /// Sits out a battle, shop or load that the last input began, until a script that only finishes gets to do so.
  bool ScriptsCanRun() {
    Bytes record;
    for (const int word : {0, NovaLib_EventHeader::EV_FINISH}) AppendShort(record, word);
    StartRecord(record, BinFile(tables.front()));
    for (int frame = 0; frame < kRecoveryFrames; ++frame) {
      PressOn();
      if (!GEvent::Instance()->IsPlayingEventer(kEventFile, "a")) return FieldScene::Current() != nullptr;
    }
    return false;
  }

  void WriteBinFile(const std::string& name, ByteView contents) const {
    std::ofstream(overlay.path / NovaLib_GSystem::BIN_PATH / name, std::ios::binary)
        << std::string(contents.begin(), contents.end());
  }

  void StartRecord(ByteView record, ByteView stringTable) const {
    // One name, and a directory whose only entry points just past itself.
    Bytes file = {1, 'a', '\n', 0, 0, 0, 7};
    AppendShort(file, static_cast<int>(record.size()));
    std::ranges::copy(record, std::back_inserter(file));
    StartFile(file, stringTable);
  }

  void StartFile(ByteView file, ByteView stringTable) const {
    WriteBinFile(kEventFile, file);
    WriteBinFile(fmt::format("ev_str_{}_en", kEventFile), stringTable);
    std::vector<std::string> names;
    GEvent::Instance()->CreateEventNameList(kEventFile, names);
    if (!names.empty()) GEvent::Instance()->SetEventer(kEventFile, names.back(), eSceneKind::Field);
  }

  std::vector<std::string> tables = BinNames(kTablePrefix);
  int runsLeft = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> CreateEventTarget() { return std::make_unique<EventTarget>(); }

}  // namespace vellmoor
