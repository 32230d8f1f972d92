// The scripted events of the current battle.
#pragma once

#include <vector>

#include "battle/turns/BattleEventer.h"
#include "framework/core/SingletonComponent.h"

namespace vellmoor {

class BattleEventerManager : public SingletonComponent<BattleEventerManager> {
 public:
  static constexpr const char* OBJECT_NAME = "BattleEventerManager";

  void OnCreate() override;
  /// Forgets every event.
  void Init();
  /// Appends the event whose record stands at the running command.
  void ListCreate(GEvent& engine);
  /// Starts the next event that is due at the timing. Asked again for the same timing, it goes on behind that event.
  bool CheckEventer(int timing);
  /// Gives up a scan that an event's order interrupted.
  void RestartScan() { IndexCount = 0; }

  std::vector<BattleEventer> eventList;
  int IndexCount = 0;  ///< Where the next scan starts.

 private:
  int scanTiming = -1;
};

}  // namespace vellmoor
