// The steps that know the menu.
#include "drive/Driver.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

/// `expect-setting NAME VALUE`, with the value as it is saved: a percentage, an index, or 1 for on.
void ExpectSetting(Driver&, const StepArguments& arguments) {
  static const std::map<std::string, int> kSlots = {
      {"music", SDH::SD_SYS_BGM_VOL},         {"sound", SDH::SD_SYS_SE_VOL},
      {"map-opacity", SDH::SD_SYS_MAP_ALPHA}, {"pad-opacity", SDH::SD_SYS_PAD_ALPHA},
      {"pad-size", SDH::SD_SYS_PAD_SIZE},     {"battery-saver", SDH::SD_SYS_FPS_LOW},
      {"step-around", SDH::SD_SYS_DIR_TIME},  {"battle-messages", SDH::SD_SYS_TALK_TIME},
      {"reminders", SDH::SD_SYS_FCM}};
  const auto slot = kSlots.find(arguments.Word(0));
  if (slot == kSlots.end()) throw StepFailure("there is no setting '" + arguments.Word(0) + "'");
  const int found = OriginalGameData::Instance()->dataSys[slot->second];
  if (found != arguments.Number(1)) throw StepFailure(fmt::format("it is {}", found));
}

}  // namespace

void AddMenuSteps(Driver& driver) { driver.AddStep("expect-setting", ExpectSetting); }

}  // namespace vellmoor
