// The focus groups.
#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "framework/audio/SeList.h"
#include "framework/input/HKImageEntry.h"
#include "framework/input/HardKeyManager.h"
#include "framework/util/IsIndexOf.h"
#include "framework/widgets/ButtonAnimation.h"

namespace vellmoor {

namespace {

constexpr eHardKeyButtonKind kNoGroup = eHardKeyButtonKind::None;

}  // namespace

// A waiting SetGroup runs again here once a frame. While keys are off it returns at once, so the
// retry stays pending and uses up none of its limit.
void HardKeyManager::OnFrame() {
  // A copy, since the retry replaces itself.
  if (const auto retry = GroupSetMissNextEntry) retry();
}

// Contents

void HardKeyManager::EntryButton(ButtonAnimation* button) { ButtonDic.Add(button->HardKeyGroup, button); }

void HardKeyManager::EntryImage(HKImageEntry* image) { ImageDic.Add(image->HardKeyGroup, image); }

std::vector<FocusEntry*> HardKeyManager::Entries(int kind, eHardKeyButtonKind key) const {
  std::vector<FocusEntry*> entries;
  // References to entries that are gone are left out, so positions count the live ones: with A, a
  // dead one and C, C is at position 1.
  const auto collect = [&](const auto& group) {
    for (const auto& entry : group)
      if (entry) entries.push_back(entry.Get());
  };
  if (kind == GROUP_KIND_BUTTON) collect(ButtonDic.Item(key));
  if (kind == GROUP_KIND_IMAGE) collect(ImageDic.Item(key));
  return entries;
}

FocusEntry* HardKeyManager::EntryAt(int kind, eHardKeyButtonKind key, int position) const {
  const auto entries = Entries(kind, key);
  return IsIndexOf(position, entries) ? entries[position] : nullptr;
}

FocusEntry* HardKeyManager::FindEntry(eHardKeyButtonKind key, int index) const {
  // Index -1 means no focus, but it is also the number of an entry that was never given one, so
  // negatives must not reach the search. Of two entries with the same number, the first is found.
  if (index < 0) return nullptr;
  const auto entries = Entries(GetGroupKind(key), key);
  const auto found = std::ranges::find(entries, index, &FocusEntry::HardKeyGroupIndex);
  return found == entries.end() ? nullptr : *found;
}

int HardKeyManager::GetGroupKind(eHardKeyButtonKind key) const {
  // A key found in both dictionaries counts as a button group.
  if (ButtonDic.ContainsKey(key)) return GROUP_KIND_BUTTON;
  return ImageDic.ContainsKey(key) ? GROUP_KIND_IMAGE : GROUP_KIND_NONE;
}

int HardKeyManager::GetGroupDicCount(eHardKeyButtonKind key) const {
  return ButtonDic.ContainsKey(key) ? GetGroupButtonDicCount(key) : GetGroupImageDicCount(key);
}

int HardKeyManager::GetGroupButtonDicCount(eHardKeyButtonKind key) const {
  return ButtonDic.ContainsKey(key) ? ButtonDic.GetValuesCount(key) : -1;
}

int HardKeyManager::GetGroupImageDicCount(eHardKeyButtonKind key) const {
  return ImageDic.ContainsKey(key) ? ImageDic.GetValuesCount(key) : -1;
}

bool HardKeyManager::IsGroupCanSelect(int kind, eHardKeyButtonKind key, int position) const {
  const FocusEntry* entry = EntryAt(kind, key, position);
  return entry && entry->IsSelectable();
}

int HardKeyManager::GetGroupSelectIndex(int kind, eHardKeyButtonKind key, int position) const {
  const FocusEntry* entry = EntryAt(kind, key, position);
  return entry ? entry->HardKeyGroupIndex : -1;
}

// The current group of each kind

eHardKeyButtonKind HardKeyManager::GetGroupNowKey(int kind) const {
  return kind == GROUP_KIND_BUTTON ? GroupButtonKey : kind == GROUP_KIND_IMAGE ? GroupImageKey : kNoGroup;
}

int HardKeyManager::GetGroupNowIndex(int kind) const {
  return kind == GROUP_KIND_BUTTON ? GroupButtonIndex : kind == GROUP_KIND_IMAGE ? GroupImageIndex : -1;
}

void HardKeyManager::SetGroupNowKey(int kind, eHardKeyButtonKind key) {
  if (kind == GROUP_KIND_BUTTON) GroupButtonKey = key;
  if (kind == GROUP_KIND_IMAGE) GroupImageKey = key;
}

void HardKeyManager::SetGroupNowIndex(int kind, int index) {
  if (kind == GROUP_KIND_BUTTON) GroupButtonIndex = index;
  if (kind == GROUP_KIND_IMAGE) GroupImageIndex = index;
}

bool HardKeyManager::IsCheckNowKey(eHardKeyButtonKind key) const {
  // An unknown group has no kind, so its key is compared with None and a real key gives false.
  return IsCheckEnable() && key == GetGroupNowKey(GetGroupKind(key));
}

// Moving the focus

int HardKeyManager::CheckGroupCanSelect(eHardKeyButtonKind key, int index, bool isReverse) const {
  // The number passes through unchanged so that SetGroup can wait for a group that has not
  // registered yet and still ask for the same entry.
  if (GetGroupDicCount(key) <= 0) return index;
  const int kind = GetGroupKind(key);
  std::set<int> selectable;
  for (const FocusEntry* entry : Entries(kind, key))
    if (entry->IsSelectable()) selectable.insert(entry->HardKeyGroupIndex);
  if (selectable.empty()) return -1;

  const int smallest = *selectable.begin(), largest = *selectable.rbegin();
  // With 1, 2 and 5 selectable, index 6 clamps to 5 or wraps to 1, and index 0 clamps to 1 or
  // wraps to 5.
  if (index < smallest) return isReverse ? largest : smallest;
  if (index > largest) return isReverse ? smallest : largest;
  // A gap is crossed in the direction that leads away from the present focus.
  const bool isGoingBack = index < GetGroupNowIndex(kind);
  // With 1, 2 and 5 selectable, going from 5 to 4 lands on 2, and going from 2 to 3 lands on 5.
  // The two range tests above guarantee that neither iterator falls outside the set.
  return isGoingBack ? *std::prev(selectable.upper_bound(index)) : *selectable.lower_bound(index);
}

bool HardKeyManager::ChangeGroupState(eHardKeyButtonKind prevKind, int prevIndex, eHardKeyButtonKind nextKind,
                                      int nextIndex) {
  FocusEntry* previous = FindEntry(prevKind, prevIndex);
  FocusEntry* next = FindEntry(nextKind, nextIndex);
  if (previous && previous != next) previous->SetFocused(false, IsButtonFastChange);
  if (next) next->SetFocused(true, IsButtonFastChange);
  return next != nullptr;
}

void HardKeyManager::SetGroup(eHardKeyButtonKind e, int sel, bool isReverse, bool isPrevInit, bool isMissNextAction) {
  if (!IsCheckEnable()) return;
  sel = CheckGroupCanSelect(e, sel, isReverse);
  const int kind = GetGroupKind(e);
  // For a group not registered yet, kind is GROUP_KIND_NONE: the previous group reads as None and
  // the setters below do nothing, so the present focus stays until the group arrives. With
  // isPrevInit off, the old entry keeps its highlight although the focus moves on.
  const bool isFocused = ChangeGroupState(isPrevInit ? GetGroupNowKey(kind) : kNoGroup, GetGroupNowIndex(kind), e, sel);
  SetGroupNowKey(kind, e);
  SetGroupNowIndex(kind, isFocused ? sel : -1);
  if (isFocused && kind == GROUP_KIND_IMAGE) IsGroupImageSelect = false;

  // With nothing selectable a retry could never succeed, and the scenes would wait for it for ever.
  if (isFocused || sel < 0 || (IsMissNextLimit && ++MisNextCount > MissNextLimitCount)) {
    // Without a limit the counter does not run. With a limit of 30, failures 1 to 30 go on waiting
    // and the 31st ends up here. Success also comes here, which cancels a retry left by an earlier
    // call.
    DropRetry();
  } else if (isMissNextAction) {
    // Replaces the retry that is running now or an older one, so only the latest request waits.
    // The arguments are captured by value because they must outlive this call.
    SetMissNectAction([=, this] { SetGroup(e, sel, isReverse, isPrevInit, isMissNextAction); });
  }
}

void HardKeyManager::MoveGroup(int add, int kind, bool isReverse, bool isPlaySe, int seNum) {
  if (!IsCheckEnable() || GetGroupNowKey(kind) == kNoGroup || Time::Real() < GroupMoveDelay) return;
  SetGroup(GetGroupNowKey(kind), GetGroupNowIndex(kind) + add, isReverse);
  // The pause starts whether or not the focus found a new entry; with 0.3 seconds, a move at 10.0
  // blocks the next until 10.3.
  GroupMoveDelay = Time::Real() + MoveDelayTime;
  // The default is replaced here because PlaySe would turn it into the button sound instead of the
  // cursor sound.
  if (isPlaySe) PlaySe(seNum == kDefaultSe ? static_cast<int>(SeList::Instance()->cursorSe) : seNum);
}

void HardKeyManager::SetMissNextLimit() {
  if (!IsCheckEnable()) return;
  IsMissNextLimit = true;
  MisNextCount = 0;
}

void HardKeyManager::DropRetry() {
  GroupSetMissNextEntry = nullptr;
  IsMissNextLimit = false;
  MisNextCount = 0;
}

void HardKeyManager::SetGroupImageSelect(bool isActive) {
  if (IsCheckEnable()) IsGroupImageSelect = isActive;
}

// Clearing, saving and restoring

void HardKeyManager::ClearFocus(int kind) {
  // The highlight goes off first, while key and index still tell where it is.
  ChangeGroupState(GetGroupNowKey(kind), GetGroupNowIndex(kind), kNoGroup, -1);
  SetGroupNowKey(kind, kNoGroup);
  SetGroupNowIndex(kind, -1);
}

void HardKeyManager::InitGroupButton() {
  if (IsCheckEnable()) ClearFocus(GROUP_KIND_BUTTON);
}

void HardKeyManager::InitGroupImage() {
  if (!IsCheckEnable()) return;
  ClearFocus(GROUP_KIND_IMAGE);
  IsGroupImageSelect = false;
}

void HardKeyManager::InitGroup() {
  // The group that a retry waits for belongs to the scene being left.
  DropRetry();
  if (!IsCheckEnable()) return;
  InitGroupButton();
  InitGroupImage();
  // Reset only after the focus is cleared, so that the last button still loses its highlight in
  // the way that was set.
  IsButtonFastChange = false;
  InitGroupSave();
}

void HardKeyManager::SetGroupSave(int kind) {
  if (!IsCheckEnable()) return;
  if (kind == GROUP_KIND_BUTTON) GroupSaveButton.Set(GroupButtonKey, GroupButtonIndex, false);
  if (kind == GROUP_KIND_IMAGE) GroupSaveImage.Set(GroupImageKey, GroupImageIndex, IsGroupImageSelect);
}

void HardKeyManager::ResotreGroupSave(int kind) {
  if (kind != GROUP_KIND_BUTTON && kind != GROUP_KIND_IMAGE) return;
  const sGroupSave saved = kind == GROUP_KIND_BUTTON ? GroupSaveButton : GroupSaveImage;
  if (saved.key == kNoGroup) return;
  // A save made without a focused entry holds index -1, which leads to the smallest selectable
  // number of a registered group.
  SetGroup(saved.key, saved.index);
  // Has to follow SetGroup, which clears the mark when it focuses an image.
  if (kind == GROUP_KIND_IMAGE) SetGroupImageSelect(saved.isSelect);
}

// What has the focus

FocusEntry* HardKeyManager::Focused(int kind) const {
  // The entry is looked up at each call instead of being kept, so one that has been destroyed or
  // removed reads as no focus.
  FocusEntry* entry = IsCheckEnable() ? FindEntry(GetGroupNowKey(kind), GetGroupNowIndex(kind)) : nullptr;
  return entry && entry->IsSelectable() ? entry : nullptr;
}

ButtonAnimation* HardKeyManager::FocusedButton() const {
  return dynamic_cast<ButtonAnimation*>(Focused(GROUP_KIND_BUTTON));
}

eButtonUniquType HardKeyManager::GetGroupButtonType() const {
  const ButtonAnimation* button = FocusedButton();
  return button ? button->uniqueType : eButtonUniquType::None;
}

std::optional<bool> HardKeyManager::GetGroupButtonYesNo() const {
  const ButtonAnimation* button = FocusedButton();
  if (!button || (button->actionType != eButtonType::Yes && button->actionType != eButtonType::No)) return std::nullopt;
  return button->actionType == eButtonType::Yes;
}

int HardKeyManager::GetGroupButtonSelNumber() const {
  const ButtonAnimation* button = FocusedButton();
  return button ? button->selectNumber : -1;
}

Node* HardKeyManager::GetGroupButtonSelRect() const {
  const ButtonAnimation* button = FocusedButton();
  return button ? &button->GetNode() : nullptr;
}

int HardKeyManager::GetGroupImageNumber() const { return Focused(GROUP_KIND_IMAGE) ? GroupImageIndex : -1; }

Node* HardKeyManager::GetGroupImageRect() const {
  const auto* image = dynamic_cast<HKImageEntry*>(Focused(GROUP_KIND_IMAGE));
  return image ? &image->GetNode() : nullptr;
}

}  // namespace vellmoor
