// What the two on-screen pads share: following one finger, and turning its drag into a move, a dash or a confirm.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/input/TouchManager.h"

namespace vellmoor {

class BaseScene;

/// Sizes and distances are in millimetres unless they say otherwise.
class BasePad : public Component {
 public:
  enum class ePadPartsName { Center, Up, Down, Right, Left, None, All, Confirm = Center };
  static constexpr std::array kParts{ePadPartsName::Center, ePadPartsName::Up, ePadPartsName::Down,
                                     ePadPartsName::Right, ePadPartsName::Left};

  struct PadOptionSettingClass {
    void Describe(Fields& fields);

    float GetDashDistance(int index) const { return dashDistance.at(index); }
    void SetDashDistance(int index, float value) { dashDistance.at(index) = value; }
    int GetDashDistanceArrayLength() const { return static_cast<int>(dashDistance.size()); }
    float GetDashSpeed(int index) const { return dashSpeed.at(index); }
    void SetDashSpeed(int index, float value) { dashSpeed.at(index) = value; }
    int GetDashSpeedArrayLength() const { return static_cast<int>(dashSpeed.size()); }

    bool isFade = false, isFadeIn = false, isFadeOut = false;
    float fadeInTime = 0, fadeOutTime = 0;
    bool isRunFade = false;
    /// Alpha a second; negative while fading out.
    float FadeRunValue = 0;

    bool isDash = false;
    /// Ascending drag lengths, and the speed factor that a drag beyond each gives.
    std::vector<float> dashDistance, dashSpeed;
    bool isRunDash = false;
    float DashRunSpeed = 0;

    /// A fixed pad stays in one place; a floating one appears under the finger.
    bool isFixed = false;
    /// From the anchor point, which is given in fractions of the screen.
    float fixedPositionX = -50, fixedPositionY = 50;
    float fixedCenterPointX = 1, fixedCenterPointY = 0;
    bool isNonInvisible = false;
  };

  /// This frame's move along one axis, lengthened by the dash unless that is cancelled.
  std::optional<Vec2> GetActionMoveFlag(bool dashCancelFlag = false) const;
  bool GetActionConfirmFlag() const { return IsActionConfirm; }
  void InitPadActionFlag() { IsActionMove = IsActionConfirm = false; }

  /// Shows or hides the pad.
  virtual void DoEnable(bool isActive, bool isFade);
  /// Shows the pad for a new finger.
  void InitInputSetting(bool isFadeOutFlag, bool isPositionUpdate);
  void SetActive(bool isActive);
  bool IsActive() const;
  Node* GetPadPartsObject(ePadPartsName part) const;
  /// Moves the highlight to the part.
  void ChangeImagePrevActionEquals(ePadPartsName part);

  /// A finger is tracked and has been dragged past the threshold.
  bool CheckInitPositionDistance() const;
  static ePadPartsName GetAngleDirection(float angle);
  void SetPadActionDistanceScreen(float millimetres);

  void SetPadDash(BaseScene& scene);
  /// The direction times this frame's dash; nothing without a dash.
  std::optional<Vec2> GetPadDash(Vec2 direction) const;
  void InitPadDash() { padOption.isRunDash = false; }

  virtual void SetPadAlpha(float alpha) = 0;
  /// Starts a fade-in (true) or a fade-out, if the options have one.
  bool SetPadeFadeSetting(bool isFadeInOut);
  void RunPadFade();

  void Describe(Fields& fields) override;

  bool isEnable = true;
  Color selectColor{1, 0, 0, 1};
  float padSize = 19.2f;
  /// In the units of the pad's nodes.
  float partsCenterMargin = 0;
  float moveActionDistance = 0.1f;
  PadOptionSettingClass padOption;
  std::array<std::string, kParts.size()> PadPartsNameString{"PadCenter", "PadUp", "PadDown", "PadRight", "PadLeft"};

  /// The touch slot of the finger on the pad; -1 is none.
  int PadTouchIndex = -1;
  ePadPartsName PadPrevEnableParts = ePadPartsName::None;
  /// The threshold of a move, in pixels.
  float padActionDistanceScreen = -1;
  bool IsActionMove = false, IsActionConfirm = false;

 protected:
  using eTouchState = TouchManager::eTouchState;

  virtual Node* PadNode() const = 0;
  virtual void PaintPart(Node& node, ePadPartsName part, bool isSelected) = 0;
  virtual void Place(bool isPositionUpdate) = 0;
  virtual Rect TouchArea() const = 0;
  /// A touch that may drive the pad, in one slot or (-1) in any.
  virtual bool IsCheckPadTouch(eTouchState state, int index) const;
  virtual bool IsShown() const { return IsActive(); }
  virtual float PadAlpha() const = 0;
  virtual float FadeInStartAlpha() const { return 0; }
  virtual void EndFade(bool isFadeIn) = 0;

  // The steps of a frame.
  void ShowForNewTouch();
  /// False when no finger is on the pad.
  bool FollowFinger(BaseScene& scene);
  /// False when no touch has ended.
  bool ReleaseFinger(BaseScene& scene);

  void PaintParts(bool isSelected, ePadPartsName parts);
  void ForgetFinger();
  Vec2 FixedLocation(bool isPositionUpdate);
  static bool IsTouchIn(eTouchState state, const Rect& area, int index);
  /// `edges` holds the left, bottom, right and top edge as fractions of the screen.
  static Rect ScreenArea(const Rect& edges);

 private:
  void ClearAfterFrame(BaseScene& scene, void (BasePad::*clear)());
};

}  // namespace vellmoor
