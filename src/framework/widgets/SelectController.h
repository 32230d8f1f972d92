// The choice window: one button for each answer, picked by touch, by keys or by running out of time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace vellmoor {

class Button;
class Text;

class SelectController : public Component {
 public:
  struct SelPosSetting {
    void Describe(Fields& fields);

    std::vector<Vec2> SelPos;
  };

  /// Opens a choice. A count that the window cannot show is logged, opens nothing and gives false.
  bool SelectSet(int count, const std::vector<std::string>& texts, const std::vector<bool>& interactables,
                 int defNumber, bool isEvent);
  /// Once a frame while a choice is open. True while a script's choice still waits; its pick goes into `jump`.
  bool SelectProc(int& jump);
  /// After `time` game seconds the default is picked.
  void TimeWaitOn(float time);
  /// The next pick of a script's choice leaves the jump number alone.
  void SameOn() { IsSame = true; }
  void SetButtonActive(int index, bool isActive);
  Text* GetTextList(int index) const;
  Node* GetRectList(int index) const;
  bool IsCheckProc() const { return IsProc; }
  bool IsCheckEvent() const { return IsEvent; }

  void Describe(Fields& fields) override;
  void OnCreate() override;

  std::vector<Ref<Button>> ButtonList;
  /// The layouts for two choices, for three, and so on.
  std::vector<SelPosSetting> PositionSetting;
  /// What the buttons say before the first choice.
  std::vector<std::string> TextSetting;

  bool IsProc = false, IsEvent = false;
  int DefSelNumber = -1, MaxNumber = -1;
  bool IsTimeWait = false;
  float TimeWaitEnd = 0, TimeWaitSet = 0;
  bool IsSame = false;

 private:
  const std::vector<Vec2>* LayoutFor(int count) const;
  int ReadPick() const;
};

}  // namespace vellmoor
