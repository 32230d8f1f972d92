// The game's view of a controller: key and stick tests, and the focus groups that let the stick work on-screen buttons.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/core/SingletonComponent.h"
#include "framework/input/eHardKeyButtonKind.h"
#include "framework/input/eHardKeyKind.h"
#include "framework/ui/eButtonUniquType.h"
#include "framework/util/MultiDictionary.h"

namespace vellmoor {

class ButtonAnimation;
class FocusEntry;
class HKImageEntry;

/// One group of buttons and one group of images are current at a time, each with its own focus.
class HardKeyManager : public SingletonComponent<HardKeyManager> {
 public:
  static constexpr int GROUP_KIND_NONE = -1, GROUP_KIND_BUTTON = 0, GROUP_KIND_IMAGE = 1;
  /// As a sound number: the usual sound of the action.
  static constexpr int kDefaultSe = -1;

  struct sGroupSave {
    void Set(eHardKeyButtonKind newKey, int newIndex, bool newIsSelect) { *this = {newKey, newIndex, newIsSelect}; }

    eHardKeyButtonKind key = eHardKeyButtonKind::None;
    int index = -1;
    bool isSelect = false;
  };

  // Keys and axes.

  /// Keys are in use.
  bool IsCheckEnable() const { return IsEnable && IsProc; }
  /// B also answers to the back key, even while keys are not in use.
  bool GetInputKey(eHardKeyKind eKey, eHardKeyInput eInput = eHardKeyInput::Down, bool isPlaySe = true,
                   int seNum = kDefaultSe);
  /// True for as long as the half-axis is deflected; leaves the raw value in `AxisValue`.
  bool GetInputAxis(eHardKeyKind eKey);
  void CreateAxisVector();
  Vec2 GetAxisVector() const { return AxisVector; }
  /// Call after acting on a press, so that the next reader does not act on it too.
  void SetInputKeyDelay();
  void SetInputAxisDelay();
  bool IsCheckHardKeyDevice() const;
  void PlaySe(int seNum) const;

  // Group membership. It is kept up while keys are off too, since the player can switch them on at any time.

  void EntryButton(ButtonAnimation* button);
  void EntryImage(HKImageEntry* image);
  void RemoveButtonGroup(eHardKeyButtonKind key) { ButtonDic.RemoveKey(key); }
  void RemoveImageGroup(eHardKeyButtonKind key) { ImageDic.RemoveKey(key); }

  // The focus. Nothing moves it while keys are not in use.

  /// `isReverse` wraps instead of clamping. With `isMissNextAction`, a group that is not there yet is tried every
  /// frame.
  void SetGroup(eHardKeyButtonKind e, int sel, bool isReverse = false, bool isPrevInit = true,
                bool isMissNextAction = true);
  /// Call in every frame in which the stick is deflected; it paces itself.
  void MoveGroup(int add, int kind, bool isReverse = false, bool isPlaySe = true, int seNum = kDefaultSe);
  /// The selectable group index that `index` leads to; -1 when there is none, and `index` itself for an unknown group.
  int CheckGroupCanSelect(eHardKeyButtonKind key, int index, bool isReverse) const;
  /// Moves the highlight; true when the next entry exists.
  bool ChangeGroupState(eHardKeyButtonKind prevKind, int prevIndex, eHardKeyButtonKind nextKind, int nextIndex);
  bool IsGroupSetWaiting() const { return IsCheckEnable() && GroupSetMissNextEntry; }
  /// Gives up the pending retry after `MissNextLimitCount` more failures.
  void SetMissNextLimit();
  void SetMissNectAction(std::function<void()> action) { GroupSetMissNextEntry = std::move(action); }
  void SetButtonFastChange(bool isActive) { IsButtonFastChange = isActive; }
  void InitGroup();
  void InitGroupButton();
  void InitGroupImage();
  void SetGroupSave(int kind);
  void ResotreGroupSave(int kind);
  void InitGroupSave() { GroupSaveButton = GroupSaveImage = {}; }

  // What has the focus: none (None, nothing, -1 or null) unless keys are in use and the entry is selectable.

  eButtonUniquType GetGroupButtonType() const;
  /// True on a Yes button, false on a No button.
  std::optional<bool> GetGroupButtonYesNo() const;
  int GetGroupButtonSelNumber() const;
  Node* GetGroupButtonSelRect() const;
  int GetGroupImageNumber() const;
  Node* GetGroupImageRect() const;
  bool GetGroupImageSelect() const { return IsCheckEnable() && IsGroupImageSelect; }
  void SetGroupImageSelect(bool isActive);
  bool IsCheckNowKey(eHardKeyButtonKind key) const;

  // The groups' contents. A count is -1 for an unknown group; `position` counts in order of registration.

  int GetGroupDicCount(eHardKeyButtonKind key) const;
  int GetGroupButtonDicCount(eHardKeyButtonKind key) const;
  int GetGroupImageDicCount(eHardKeyButtonKind key) const;
  int GetGroupKind(eHardKeyButtonKind key) const;
  bool IsGroupCanSelect(int kind, eHardKeyButtonKind key, int position) const;
  int GetGroupSelectIndex(int kind, eHardKeyButtonKind key, int position) const;
  eHardKeyButtonKind GetGroupNowKey(int kind) const;
  int GetGroupNowIndex(int kind) const;
  void SetGroupNowKey(int kind, eHardKeyButtonKind key);
  void SetGroupNowIndex(int kind, int index);

  void Describe(Fields& fields) override;
  void OnFrame() override;

  // Settings. All times are real seconds.
  bool IsEnable = true;
  bool IsAndroidBackKey = true;
  float InputKeyDelayTime = 0.1f, InputAxisDelayTime = 0.05f, MoveDelayTime = 0.3f;
  /// How far the stick scrolls a page, and moves a slider, in a frame.
  float ScrollSpeedRate = 1, SliderSpeedRate = 0.01f;
  int MissNextLimitCount = 30;

  /// A controller is attached and the player wants it.
  bool IsProc = true;
  float AxisValue = 0;
  Vec2 AxisVector;
  bool IsInputKeyDelay = false, IsInputAxisDelay = false;
  /// When the lockouts, and the pause between focus moves, end.
  float InputKeyDelay = 0, InputAxisDelay = 0, GroupMoveDelay = 0;

  eHardKeyButtonKind GroupButtonKey = eHardKeyButtonKind::None, GroupImageKey = eHardKeyButtonKind::None;
  int GroupButtonIndex = -1, GroupImageIndex = -1;
  /// The callers' mark that the focused row has been opened.
  bool IsGroupImageSelect = false;
  /// Buttons take and lose the highlight at once instead of animating.
  bool IsButtonFastChange = false;
  sGroupSave GroupSaveButton, GroupSaveImage;

 private:
  bool IsKeyOn(eHardKeyKind eKey, eHardKeyInput eInput) const;
  std::vector<FocusEntry*> Entries(int kind, eHardKeyButtonKind key) const;
  FocusEntry* EntryAt(int kind, eHardKeyButtonKind key, int position) const;
  FocusEntry* FindEntry(eHardKeyButtonKind key, int index) const;
  FocusEntry* Focused(int kind) const;
  ButtonAnimation* FocusedButton() const;
  void ClearFocus(int kind);
  void DropRetry();

  MultiDictionary<eHardKeyButtonKind, Ref<ButtonAnimation>> ButtonDic;
  MultiDictionary<eHardKeyButtonKind, Ref<HKImageEntry>> ImageDic;
  std::function<void()> GroupSetMissNextEntry;
  bool IsMissNextLimit = false;
  int MisNextCount = 0;
};

}  // namespace vellmoor
