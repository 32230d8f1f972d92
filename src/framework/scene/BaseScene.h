// What the init, field, battle, menu and title scenes share: work arrays, and the steps of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/scene/BSH.h"
#include "framework/scene/eSceneKind.h"
#include "framework/ui/eButtonUniquType.h"

namespace vellmoor {

class ButtonAnimation;
class GEvent;
class Image;
class ScrollController;

/// A scene composes its own frame from these steps: the gate before anything that may start a change, the
/// after-change step once it may run, the event step before its scripts, and its turn last.
class BaseScene : public Component {
 public:
  explicit BaseScene(eSceneKind kind) : sceneKind(kind) {}

  // --- Creation and registration ---

  /// Arms the after-change step.
  void Init() { IsSceneChangeInit = true; }
  /// Makes the work arrays anew, filled with zeros.
  void InitEx(int nInt, int nFloat, int nString, int nBool);
  /// Registers the scene. A scene with a first-frame step of its own calls this first.
  void OnSceneStart();
  void OnSceneDestroy();

  void OnFirstFrame() override { OnSceneStart(); }
  void OnDestroy() override { OnSceneDestroy(); }

  // --- The steps of a frame ---

  /// The gate: while it is true a scene does nothing.
  bool IsSceneChange() const;
  /// Once for each scene: gives the interface its input back after a while, and runs the scene's own hook.
  void OnSceneChangeAfter();
  /// The event step. False while a window of the event engine holds the scene.
  bool UpdateBefore();
  /// Steps this scene's scripts once. Always true.
  bool IsPlayAllEvent(bool isCheck = false);
  /// Whether any script ran in the last step.
  bool IsEventPlaying();
  /// Whether an event keeps the player from acting.
  bool IsStopEventPlayng();
  /// Steps the scripts, then makes the test above.
  bool IsPlayAllEventNowPlaying();
  /// Queues an action for this frame's UpdateAfter.
  void SetUpdateAfterCallBack(std::function<void()> action) { updateAfterCallBack.push_back(std::move(action)); }
  void UpdateAfter();

  // --- The event engine ---

  GEvent* Evt();
  /// Loads a script into the first free slot of this scene's range. Returns the slot, or -1.
  int SetEventer(const std::string& binName, const std::string& evName);
  void DeleteEventer(int index);
  void AllDeleteEventer();
  bool IsCheckFlagNumber(int flag);
  void FlagNumberON(int flag);
  void FlagNumberFF(int flag);
  std::string GetEventString();
  int GetEventInt();
  std::int16_t GetEventShort();
  std::uint8_t GetEventByte();
  void SetEventID(int id);
  void SetNextEventID(int id);
  int GetEventID();
  int GetNextEventID();

  // --- The item and skill pick lists (menus/picklists/) ---
  // `slot` is the place in `exData` that holds the select number of the current entry, or -1. A first tap, or the
  // focus, makes an entry current; a second, or A, picks it.

  /// False, with a message to the player, when there is nothing to list.
  bool OnItemList(int slot, bool isBattle);
  /// On the field, true once the current item is picked. In battle, true after any choice: a pick opens the question.
  bool SelectItemList(int slot, bool isBattle, bool isItemSelect);
  /// The answer to the battle's question, once there is one. Yes closes the list.
  std::optional<bool> YesNoItemList(int slot);
  /// Closes the list, and is true, when the player backs out of it.
  bool BackItemList();
  void OffItemList();
  void ItemListSelect(int slot, int newID, int oldID);
  static void SetItemListText(int id, bool isUse);
  static void SetItemListButtonActive(bool isActive);
  static std::string GetCreateItemListNameText(int id);
  static std::string GetCreateItemListSelectText(int id);
  static std::string GetCreateItemListUseText(int id);

  /// False, with a message to the player, when the member has no skill.
  bool OnSkillList(int slot, bool isBattle, int charID, int partySlot, bool isSilence);
  /// `None` while the list stays open; else `Back` or `Skill_Use`.
  eButtonUniquType SelectSkillList(int slot, bool isBattle, int charID, bool isSilence, int battleSlot);
  void OffSkillList();
  void SkillListSelect(int slot, int newID, int oldID, bool isBattle, int charID);
  /// An id of -1 empties the texts.
  static void SetSkillListText(int charID, int id);
  static std::string GetCreateSkillName(int id);
  static std::string GetCreateSkillEf(int id);
  static std::string GetCreateSkillFlg(int id);
  static std::string GetCreateSkillLimit(int id);

  // --- For any list ---

  /// Says which of a list button's images flash; without one, its own does.
  using ImageChooser = std::vector<Image*> (*)(ButtonAnimation& button);
  /// The select number chosen in this frame, or -1. The keys come first; a tap takes the key focus with it.
  static int ReadListChoice(ScrollController& list, int currentID);
  static void SetListSelectImageData(ScrollController& list, int newID, int oldID, ImageChooser chooser = nullptr);
  /// Highlights the first usable entry. Returns its select number, or -1.
  static int SetInitListStartSelect(ScrollController& list, ImageChooser chooser = nullptr);
  /// The zones are the parts of the screen in which a tap does not close a list.
  void CreateListRect(int count) { listRect.assign(count, Rect()); }
  void SetListRect(int index, const Node& panel);
  /// A tap has just ended outside every zone.
  bool IsCheckListRect() const;

  // --- State ---

  const eSceneKind sceneKind;
  bool IsSceneChangeInit = false;
  // The scene's whole state, indexed by its own constants.
  std::vector<int> exData;
  std::vector<float> exDataf;
  std::vector<std::string> exStr;
  std::vector<bool> isEx;

 protected:
  virtual void OnSceneChangeAfterChild() {}

 private:
  std::vector<Rect> listRect;
  float ListRectWait = 0;  ///< The game time from which a tap outside counts.
  Ref<GEvent> gEvt;
  std::vector<std::function<void()>> updateAfterCallBack;
};

}  // namespace vellmoor
