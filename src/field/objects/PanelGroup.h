#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace vellmoor {

class GEvent;
class PanelController;

/// One floor-switch puzzle: idle until its start panel is pressed, then armed, and at last solved for good.
class PanelGroup : public Object {
 public:
  /// Reads a group record from its base chip on.
  void Create(int groupId, int map, GEvent& evt);

  // Around each arrival of the leader at a chip.
  void PushBefore() { IsPush = false; }
  void PushAfter();

  void OnPushStart();
  /// Checks the solution, for the goal panel or after a normal one was pressed.
  void OnPushGoal(bool fromNormal);
  /// Switches the first panel with that id along with a pressed one that is now in `state`.
  void SetConnectPanel(int panelId, int state, bool isReverse);
  void AllReset();
  /// Starts the script of a puzzle that was solved while the field had no slot free for it.
  void StartOwedEvent();

  int id = -1;
  int mapId = -1;
  int basePosX = -1;
  int basePosY = -1;
  bool IsOtherPushReset = true;        ///< Stepping off the panels disarms the puzzle.
  bool IsNormalAllLightClear = false;  ///< Lighting the last panel solves it, without the goal.
  std::string eventFile;
  std::string eventName;
  bool IsComplete = false;
  bool IsStart = false;
  bool IsPush = false;
  std::vector<Ref<PanelController>> PanelList;

 private:
  void Complete();
  void Disarm();

  bool isEventOwed = false;
};

}  // namespace vellmoor
