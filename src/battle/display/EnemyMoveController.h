// Keeps the enemies' pictures alive: walkers twitch now and then, and fliers hover.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vellmoor {

class EnemyMoveController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

  /// `moveType` is a GDH::EN_MOVE_*; any other number leaves the picture still.
  void AddList(Node& image, Node* shadow, int moveType);

  // Ranges from which each picture draws its own values: seconds, units, and units a second.
  float MoveStartTimeMin = 3, MoveStartTimeMax = 5;
  float MoveIntervalTimeMin = 3, MoveIntervalTimeMax = 4;
  float FlyMoveUpMin = 30, FlyMoveUpMax = 50;
  float FlyMoveDownMin = -30, FlyMoveDownMax = -50;
  float FlySpeedMin = 0.6f, FlySpeedMax = 0.9f;

 private:
  struct EnemyMoveCtrl {
    void RestartInterval();
    void AimJitter();
    void Jitter();
    void Hover();

    Ref<Node> EnemyRect;
    Ref<Node> ShadowRect;
    int MoveType = -1;
    bool IsInitMove = true;   ///< It has not begun to move yet.
    float MoveStartTime = 0;  ///< Left until it does.
    float MoveIntervalSetTime = 0;
    float MoveIntervalTime = 0;  ///< Left until the next twitch.
    Vec2 MoveVector{0, 0};
    float MoveSpeed = 0;
    int MoveCount = 0;  ///< 1 while the next twitch is the way back.
    Vec2 InitPosition{0, 0};
    float MoveMax = 0;
    float MoveMin = 0;
  };

  void SetUpHover(EnemyMoveCtrl& move) const;

  std::vector<EnemyMoveCtrl> MoveList;
};

}  // namespace vellmoor
