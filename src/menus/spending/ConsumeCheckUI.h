// The dialog that confirms every payment of stars or gold outside the shop.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace vellmoor {

class GEvent;

/// Sits on the panel `Canvas_HeroPoint`. The event engine opens it and runs it.
class ConsumeCheckUI : public Component {
 public:
  using Action = std::function<void()>;

  // What the payment buys.
  static constexpr int CONSUME_AC_KIND_TREASURE = 0;
  static constexpr int CONSUME_AC_KIND_GATE = 1;
  static constexpr int CONSUME_AC_KIND_REC = 2;
  static constexpr int CONSUME_AC_KIND_BT = 3;
  static constexpr int CONSUME_AC_KIND_REVIVAL = 4;
  static constexpr int CONSUME_AC_KIND_EXP = 5;
  static constexpr int CONSUME_AC_KIND_SHOW_ONLY = 6;

  static constexpr const char* CONSUME_VAL_TEXT_GOLD = "GOLD";
  static constexpr const char* CONSUME_VAL_TEXT_HRP = "<color=#FFFF00> ★</color>";

  /// Opens the dialog, replacing any open request. `valueKind` is `GDH::A_GOLD` or `GDH::A_HERO_POINT`. The actions
  /// may be empty; they run before the price is taken.
  void Set(bool isEvent, int actionKind, int value, int valueKind, Action yes, Action no);
  /// One frame of the dialog. False while it is closed; still true in the frame of the answer.
  bool Proc(GEvent& evt);
  void SetText();
  /// Forgets the request.
  void Initialize();
  std::string GetValueName() const;
  int GetValueNow() const;

  void Describe(Fields& fields) override;

  /// Game seconds after opening in which no answer is taken.
  float SelectWaitTime = 3;
  /// Added to the text's size to give the window's.
  float WindowCorrectWidth = 100, WindowCorrectHeight = 50;

  bool IsProc = false;
  /// A script opened the dialog and waits for the answer.
  bool IsEvent = false;
  bool IsShowOnly = false;
  int Value = 0;
  int ValueKind = -1;
  int ActionKind = -1;

 private:
  void SetDefText();
  void SetShowOnlyText();
  void Answer(GEvent& evt, int sel);
  void Pay() const;
  void EndProc(GEvent& evt, int sel);
  void EventCheck(GEvent& evt) const;

  float WaitTime = 0;
  Action YesAction, NoAction;
};

}  // namespace vellmoor
