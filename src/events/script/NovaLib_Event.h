#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "events/overlay/OverlayWait.h"
#include "events/script/EventFile.h"
#include "events/script/ScriptError.h"
#include "events/script/StringTable.h"
#include "framework/core/SingletonComponent.h"
#include "framework/scene/eSceneKind.h"

namespace vellmoor {

class Image;

/// The script interpreter: five slots of running eventers, the event flags, and the commands that any game needs
/// (control, sound, system message, caption, fade, camera, flash). GEvent is the one instance.
class NovaLib_Event : public SingletonComponent<NovaLib_Event> {
 public:
  static constexpr int EventMaxNumber = 5;
  static constexpr int OPEN_EVENT_MAX_COUNT = 62;
  static constexpr int EF_LENGTH = 20;
  static constexpr int EVENT_BOOL_LENGTH = EF_LENGTH;
  static constexpr int FLAG_COUNT = EF_LENGTH * 32;

  // Indices of `t`.
  static constexpr int T_EVENT_ID = 0;
  static constexpr int T_NEXT_ID = 1;
  static constexpr int T_PREV_ID = 2;
  static constexpr int T_PLAYING_EV_COUNT = 3;
  static constexpr int T_PREV_EV_COUNT = 4;
  static constexpr int T_LENGTH = 5;

  // Indices of `SystemMessageSprite`.
  static constexpr int SYS_MES_SP_DEFAULT = 0;
  static constexpr int SYS_MES_SP_WINDOW = 1;

  // Decimal places of an operand.
  static constexpr int TENTHS = 1, HUNDREDTHS = 2, THOUSANDTHS = 3;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// The per-frame step of the event windows; false while one of them holds the scene.
  virtual bool MainProc();

  // ---- Slots

  /// Loads an eventer into the first free slot, of all five or of the scene kind's. Returns the slot, or -1.
  int SetEventer(const std::string& file, const std::string& eventer);
  int SetEventer(const std::string& file, const std::string& eventer, eSceneKind kind);
  /// For commands: -1 when the flag test fails, and no file name means the running script's file.
  int StartSetEventer(const std::string& file, const std::string& eventer, int flag);
  bool HasFreeSlot(eSceneKind kind);
  void SetUseEventNumber(eSceneKind kind);
  void DeleteEventer(int slot);
  void DeleteAllEventer();
  void DeleteAllEventer(eSceneKind kind);

  bool IsEventActive(int slot) const;
  bool IsPlayingEventer(const std::string& file, const std::string& eventer) const;
  int GetPlayingCount() const;
  const std::string& GetFileName(int slot) const { return slots.at(slot).eventerFileName; }
  const std::string& GetEventerName(int slot) const { return slots.at(slot).eventerEventerName; }
  /// How many block calls deep the slot is.
  int GetDeep(int slot) const { return static_cast<int>(slots.at(slot).backupAddressFromSubEvent.size()); }

  // ---- Stepping

  /// Runs the slot's commands until one yields; false for a free slot. A faulty script is logged and ended.
  bool Play(int slot);
  /// Steps every active slot that is not held, and returns how many that was.
  int PlayAll(int stopFlag = 0);
  int PlayAll(eSceneKind kind) { return PlayAll(0, kind); }
  int PlayAll(int stopFlag, eSceneKind kind);
  void IsPlayEventAll();
  bool IsCheckNowEventPlaying() const { return t[T_PLAYING_EV_COUNT] > 0; }
  void SetJumpNumber(int number) { jumpNumber = number; }

  // ---- Operands of the running script. Reading past its end or a text it lacks throws ScriptError.

  /// `count` bytes, big-endian, without sign.
  int ReadEvent(int count);
  /// A signed 16-bit value, as most operands are.
  int ReadShort() { return static_cast<std::int16_t>(ReadEvent(2)); }
  /// Several in a row: `const auto [x, y] = ReadShorts<2>();`.
  template <std::size_t count>
  std::array<int, count> ReadShorts() {
    std::array<int, count> values{};
    for (int& value : values) value = ReadShort();
    return values;
  }
  void ReadBuffer(std::span<std::uint8_t> destination, int position, int length);
  std::string ReadEventString();
  bool GetReadEventBool() { return ReadEvent(1) == 1; }
  /// A signed value with 1 to 5 decimal places.
  float GetReadEventFloatShort(int decimals = HUNDREDTHS);
  float GetReadEventFloatInt(int decimals = HUNDREDTHS);
  /// Moves the read position back by `count` bytes.
  void ReverseNowEvent(int count);
  /// Makes the running command, operands and all, run again on the slot's next step.
  void RepeatCommand();
  /// Logs a mistake of the running script that it can survive.
  void ReportScriptFault(const std::string& fault) const;

  // ---- Event flags. Numbers outside 0..639 read clear and are never written.

  /// 0 always holds; n holds while flag n is set, and -n while it is clear.
  bool CheckFlag(int test) const;
  void ms_EV_EF_ON(int flag) { SetFlag(flag, true); }
  void ms_EV_EF_OFF(int flag) { SetFlag(flag, false); }

  // ---- Event files, kept open while a slot uses them

  /// Takes a free entry and returns it; -1 for no name or a full table.
  int OpenEventFile(const std::string& file);
  int OpenEventFile(const std::string& file, std::optional<Bytes> bytes, int slot = NO_SLOT_USER);
  int GetEventFileData(const std::string& file, int slot, bool doMake);
  void ReleaseEventFile(const std::string& file);
  void ReleaseEventFile(int entry);
  /// Appends the file's eventer names; nothing while every slot is active.
  void CreateEventNameList(const std::string& file, std::vector<std::string>& names);

  // ---- System message and caption. One that a script owns (`isEvent`) is stepped by that script's wait command.

  /// `time` shortens the minimum display time; a font size of -1 is the default.
  void SetSystemMessage(bool isEvent, const std::string& str, bool isActive, float time, int spriteKind, int fontSize);
  /// The band's two corners and its alpha are percentages; `color` indexes the colour list.
  void SetTelop(bool isEvent, const std::string& str, bool isActive, int x, int y, int w, int h, int a, int color);
  /// Back to neither shown nor owned by a script.
  void InitSystemMessage();
  void InitTelop();
  void InitSystemMessageWaitOption() { SysMesWait.InitOption(); }
  void InitTelopWaitOption() { TelopWait.InitOption(); }
  void SetSystemMessageWaitOption(int option, float value) { SysMesWait.SetOption(option, value); }
  void SetTelopWaitOption(int option, float value) { TelopWait.SetOption(option, value); }
  /// One step; true while the overlay stays.
  bool SystemMessageProc();
  bool TelopProc();

  // ---- Fade, camera and flash

  /// A fade in covers the screen, a fade out uncovers it.
  void FadeIn(float time, std::function<void()> onEnd = {});
  void FadeOut(float time, std::function<void()> onEnd = {});
  void SetFadeColor(Color color);
  void SetCameraZoom(float zoom);
  void SetCameraZoomFade(float zoom, float time, std::function<void()> onEnd = {});
  void SetCameraRotation(int count, float time);
  void SetCameraTrakingTarget(int kind, int number);
  void SetCameraTrakingOn();
  void SetCameraTrakingOff();
  void SetCameraTrakingLate(float late);
  void FlashSet(Color first, Color second, float time, bool isOnce);
  void FlashProc();

  // ---- Set in the scene

  std::vector<SpritePtr> SystemMessageSprite;
  int SystemMessageDefFontSize = 42;

  // ---- State

  /// The event flags: flag n is bit n % 32 of word n / 32.
  std::array<int, EF_LENGTH> ef{};
  /// Ids and counts that the scenes keep here.
  std::array<int, T_LENGTH> t{};
  /// The slot being stepped, and the command it read last.
  int playingNumber = 0;
  int PrevEventNumber = 0;
  /// The last answer of a choice or dialog, which EV_CHECK_NUMBER branches on.
  int jumpNumber = 0;
  int UseEventNumberMin = -1;
  int UseEventNumberMax = -1;
  bool IsInputDisable = false;
  bool IsSysMes = false;
  bool IsSysMesEvent = false;
  bool IsTelop = false;
  bool IsTelopEvent = false;
  bool IsFlash = false;

 protected:
  /// A command that this class does not know. It always yields.
  virtual void GameEvent(int nowEvent) = 0;
  virtual void EntryMessage(const std::string& title, const std::string& message) = 0;
  virtual void ms_EV_TALK();
  /// The slots, one bit each, that a pass of PlayAll leaves alone.
  virtual int HeldSlots(int stopFlag) const { return stopFlag; }

  void JumpToBlock(int block);
  /// The entry of the colour list; reports an index that it lacks.
  std::optional<Color> ListedColor(int index) const;

 private:
  /// The use bit of a file opened outside any slot.
  static constexpr int NO_SLOT_USER = 31;
  // `nowSubEvent` is one of these, or the slot of the running sub-eventer.
  static constexpr int SUB_EVENT_ARMED = -2;
  static constexpr int SUB_EVENT_CLOSED = -1;

  enum class eStep { Continue, Yield };

  struct Slot {
    bool isActive = false;
    std::string eventerFileName;
    std::string eventerEventerName;
    Eventer eventer;
    StringTable eventStringData;
    int readPosition = 0;
    int commandPosition = 0;
    /// Where each open block call returns to.
    std::vector<int> backupAddressFromSubEvent;
    // Waits outlive the eventer: the slot's next wait uses up what is left.
    int waitTimer = 0;
    float waitRealTimer = -1;
    float waitRealTimerHold = 0;
  };

  struct OpenFile {
    /// Empty for a free entry.
    std::string openFileName;
    std::optional<Bytes> openFileData;
    /// Bit n: slot n opened the file.
    std::uint32_t openFileUse = 0;
  };

  Slot& Running() { return slots[playingNumber]; }
  int FindFreeSlot(int first, int last) const;
  int LoadInto(int slot, const std::string& file, const std::string& eventer);
  std::optional<EventFile> ReadEventFile(const std::string& file, int slot);
  bool SetEventStringData(int slot, const std::string& file);
  void StopUsingFile(const std::string& file, int slot);
  int PlayRange(int first, int last, int stopFlag);
  void RunUntilYield();
  eStep RunCommand(int command);
  ByteView ReadBytes(int count);
  void SetFlag(int flag, bool isSet);

  eStep PlayEventControl();
  void ms_EV_JUMP();
  void ms_EV_CALL_BLOCK();
  void ms_EV_BACK_BLOCK();
  void ms_EV_CHECK_NUMBER();
  int ms_EV_START_EVENT();
  void ms_EV_CHANGE_EVENT();
  eStep ms_EV_START_SUB_EVENT();
  void ms_EV_WAIT();
  void ms_EV_WAIT_TIME();
  void ms_EV_FINISH() { DeleteEventer(playingNumber); }

  void PlayEventBGM();
  void PlayEventSE();
  void PlayEventSystemMessage();
  void PlayEventTelop();
  void PlayEventFade();
  void PlayEventCamera();
  void PlayEventFlash();
  static Image* FlashImage();
  void SetFlashColor(Color color);

  std::array<Slot, EventMaxNumber> slots;
  std::array<OpenFile, OPEN_EVENT_MAX_COUNT> openFiles;
  int nowSubEvent = SUB_EVENT_ARMED;

  OverlayWait SysMesWait{eUIKind::Canvas_SystemMessage};
  OverlayWait TelopWait{eUIKind::Canvas_Telop};

  bool IsFlashOnce = false;
  float FlashProcTime = 0;
  float FlashProcEndTime = 0;
  /// Only the first of the two colours is ever shown.
  Color FlashColor_0, FlashColor_1;
  Color FlashNowColor;
};

}  // namespace vellmoor
