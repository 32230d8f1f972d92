// The pool of numbers that pop up over a struck or healed side.
#pragma once

#include <array>
#include <vector>

#include "battle/display/BattleNumberRoot.h"
#include "engine/scene/Template.h"

namespace vellmoor {

class BattleScene;

/// A number is made while its action is prepared, and waits, hidden, for the blow to land.
class BattleNumberCreator : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override { IsListCreate = true; }
  void OnFrame() override;

  /// `kind` is a BTSH::*_NUM. Later hits of a combo are scattered and start later. Returns the number's index in the
  /// pool, or -1 when nothing was made.
  int CreateNumber(const BattleScene& scene, int number, int kind, int comboCount, Vec2 position);
  void PlayWaitingAllAnimation();
  /// The number of that index is waiting or playing.
  bool IsView(int index) const { return index >= 0 && index < std::ssize(viewList) && viewList[index].isView; }

  Template numberView;
  Template numberRoot;
  std::array<BattleNumberMotionCtrl, 2> MotionCtrl;  ///< Of digits, and of the miss.
  float ComboPosMin = -100, ComboPosMax = 100;
  /// Seconds from one digit to the next, and from one hit to the next.
  float MutilDelayTime = 0.05f, ComboDelayTime = 0.23f;

 private:
  struct BattleNumberViewClass {
    Ref<Node> viewObject;
    bool isView = false;
    bool isWaiting = false;
    std::vector<Ref<BattleNumberRoot>> RootList;  ///< Kept for later numbers.
    std::vector<float> DelayTimeList;             ///< One for each digit of the present number.
  };

  static std::vector<int> DivisionNumber(int number);
  int TakeFreeView();
  void EndProc(const BattleNumberRoot& root) { viewList[root.ListIndex].isView = false; }

  std::vector<BattleNumberViewClass> viewList;
  bool IsListCreate = false;
};

}  // namespace vellmoor
