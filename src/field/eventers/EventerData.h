#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "field/eventers/ExRect.h"
#include "framework/scene/eSceneKind.h"

namespace vellmoor {

class GEvent;
class Node;

/// A trigger that starts an event script once its area, flag and game-data requirements all hold.
class EventerData {
 public:
  /// Points at which a Contain test samples the way the target came, so that a fast walker cannot skip the area.
  static constexpr int CONTAIN_CORRECT_COUNT = 3;
  /// The party index of the leader; followers count from 0.
  static constexpr int PARTY_LEADER = -1;
  /// A `deleteCount` that never runs out.
  static constexpr int UNLIMITED = -1;

  enum class eEventerRect { None, Self, NewCreate, MainPlayer, MainPlayerFrontCheck, PlayerParty, NonPlayer };
  enum class eRectRequirement { Collision, NotCollision, Contain };
  enum class eRectRequirementOption { None, TimeWait };
  enum class eFlagRequirement { And, Or };

  /// A rectangle and the position of its owner.
  struct PlacedRect {
    ExRect rect;
    Vec3 position;
  };

  /// The self side is the eventer's own area; the target is what must touch, avoid or enter it.
  struct EventerRectClass {
    void SetNewCreateRect(int x, int y, int w, int h) { newCreateRect.Set(x, y, w, h); }
    /// Turned to the facing of the character on `node`, if there is one.
    ExRect GetNewCreateRect(const Node& node) const;

    eEventerRect selfTrigger = eEventerRect::None;
    eEventerRect targetTrigger = eEventerRect::None;
    int targetTriggerIndex = -1;
    eRectRequirement collisionType = eRectRequirement::Collision;
    eRectRequirementOption optionKind = eRectRequirementOption::None;
    float optionValue = 0;
    ExRect newCreateRect;
  };

  struct EventerFlagClass {
    /// An empty list changes nothing.
    void SetFlagNumber(const std::vector<int>& list);
    void AllocFlagNumber(int length) { flagNumber.assign(length, 0); }
    void SetFlagNumber(int index, int test) { flagNumber.at(index) = test; }
    int GetFlagNumber(int index) const { return flagNumber.at(index); }
    bool IsFlagCheck(GEvent& evt) const;

    eFlagRequirement flagTrigger = eFlagRequirement::And;
    std::vector<int> flagNumber;
  };

  /// The operands of OriginalGameData::IsCheckGameData.
  struct EventerGameDataClass {
    EventerGameDataClass();
    /// Reads the seven words of a record's game-data block.
    void Read(GEvent& evt);

    int dataA = 0;
    int targetA = 0;
    int numA = 0;
    int typeB = 0;
    int dataB = 0;
    int dataC;
  };

  struct UpdateResult {
    bool isStarted = false;
    /// That start was the last one that `deleteCount` allowed.
    bool isDelete = false;
  };

  using RectProvider = std::function<PlacedRect(eEventerRect)>;
  using PartyRectProvider = std::function<PlacedRect(eEventerRect, int partyIndex)>;

  /// Forgets a pending start, a pause, and where the target has been.
  void Init();
  /// Tests the requirements and starts the script when it is due. Call it every frame.
  UpdateResult UpdateEventer();

  /// `type` is an eFlagRequirement; any other number keeps the present one.
  void SetFlagClass(int type, const std::vector<int>& list);
  /// Reads a record's flag block: the type, and the tests up to a 0.
  void ReadFlagClass(GEvent& evt);
  void SetRectDelegate(RectProvider rect, PartyRectProvider rects, std::function<bool()> isAttach);

  bool IsEvenData() const { return !eventFileName.empty() && !playEventName.empty(); }
  /// The eventer has a balloon and an area to show it for.
  bool IsCheckIconShow() const;
  /// The flag and game-data requirements hold now.
  bool IsCheckIconShow_2() const;

  static bool CheckCollisionRect(eRectRequirement kind, const PlacedRect& self, const PlacedRect& target);
  bool RunRectEventer();
  bool RunGameDataEventer() const;

  std::string eventFileName;
  std::string playEventName;
  int deleteCount = UNLIMITED;  ///< Starts left.
  float playWaitTime = 0;
  bool isMultiEventPlay = false;
  float playAfterWaitTime = 0;
  bool isSuccessPlayetStop = false;
  int PlayerNearIcon = 1;  ///< 0 for no balloon.
  bool isRect = true;
  bool isFlag = true;
  bool isGameData = true;
  EventerRectClass rectSetting;
  EventerFlagClass flagSetting;
  EventerGameDataClass gameDataSetting;
  eSceneKind SceneKind = eSceneKind::Init;

  RectProvider GetRectAction;
  PartyRectProvider GetRectsAction;
  std::function<bool()> IsAttachCharacterActive;
  /// The target was warped: the next Contain test must not take the jump for a walk.
  bool IsContainIgnore = false;

 private:
  bool IsPausing();
  bool AreRequirementsMet();
  bool IsCharacterActive() const { return !IsAttachCharacterActive || IsAttachCharacterActive(); }
  bool CheckParty(PlacedRect self, PlacedRect target) const;
  bool CheckContain(const PlacedRect& self, PlacedRect target);
  UpdateResult Start();
  void LandLeader() const;

  bool IsPlayEventWait = false;
  float NowPlayWaitTime = 0;
  bool IsPlayAfterWait = false;
  std::optional<float> NowPlayAfterWait;
  /// Since when the area requirement has held without a break.
  std::optional<float> ExRectValue;
  bool IsContainPrev = false;
  Vec3 ContainPrevPos;
  Vec3 ContainNowPos;
};

}  // namespace vellmoor
