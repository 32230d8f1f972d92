#pragma once

#include "field/objects/OpenableController.h"

namespace vellmoor {

/// A gate that blocks the way until it is opened. That asks for no save: the next one keeps it open.
class GateController : public OpenableController {
 public:
  enum class eGateOpenType { None, HeroPoint, Gold, Level, Weapon, Guard, Flag };

  /// Reads a gate record from its animation indices on.
  void CreateGate(int id, GEvent& evt);
  void GateOpen();

  void OriginalMethod() override { GateOpen(); }
  bool IsCheckOpenGate() override { return !CanBeOpened(); }
  void OnCreate() override;

  int GateID = -1;
  /// The open gate stays in view; otherwise it vanishes.
  bool IsOpenAfterAnim = false;
  eGateOpenType OpenType = eGateOpenType::None;
  int OpenValue = 0;

 private:
  void Open() override { ReleaseGate(); }
  void ReleaseGate();
  void SetAnimation();
  void HideGate() { GetNode().SetActive(false); }
};

}  // namespace vellmoor
