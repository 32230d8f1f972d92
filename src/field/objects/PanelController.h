#pragma once

#include <vector>

#include "field/objects/NonPlayerController.h"

namespace vellmoor {

class GEvent;
class PanelGroup;

/// One floor switch of a puzzle. The four facings of its animation set serve as its four pictures.
class PanelController : public NonPlayerController {
 public:
  static constexpr int TYPE_START = 0, TYPE_NORMAL = 1, TYPE_GOAL = 2;
  static constexpr int STATE_ON = 0, STATE_OFF = 1, STATE_IDLE = 2;

  /// Reads a panel record from its type on, and joins the group.
  void CreatePanel(int panelId, int x, int y, GEvent& evt, PanelGroup& group);
  void SetState(int newState);
  /// On becomes off and off becomes on; any other state stays.
  void StateReverse();
  void RefreshLook();

  void OriginalMethod() override;
  bool IsCheckCollisionPanel(int x, int y) const override;
  void UpdateDirectionNpc() override;
  void OnCreate() override;

  int id = -1;
  int groupId = -1;
  int type = TYPE_START;
  int state = STATE_ON;
  int initState = STATE_ON;
  std::vector<int> connectIdList;
  bool IsConnectReverse = false;  ///< The connected panels flip, instead of copying this one.
  bool IsDummy = false;           ///< It does not count for the solution.
  Ref<PanelGroup> GroupData;
  int selfX = 0, selfY = 0;

 private:
  void RunTypeNormal();
  int GetStateAnimationDirection() const;
};

}  // namespace vellmoor
