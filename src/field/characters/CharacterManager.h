// The register of everything on the present floor. It drives the characters and eventers in a fixed order, decides who
// blocks whom, and is the scripts' way to them. It outlives the field scene, and owns none of what it lists.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "field/characters/BaseCharacterController.h"

namespace vellmoor {

class EncountData;
class FiledEventer;
class GEvent;
class MainPlayerController;
class NonPlayerController;
class PanelGroup;
class SubPlayerController;

class CharacterManager : public Component {
 public:
  static constexpr int MAP_CHIP_SIZE = 24;
  static constexpr float MAP_CHIP_SIZE_UNIT = 0.24f, MAP_CHIP_SIZE_UNIT_HALF = 0.12f;
  /// Rectangles are shrunk by these, so that neighbours do not touch.
  static constexpr float COLL_CORRECT_X = 0.01f, COLL_CORRECT_Y = 0.01f, COLL_CORRECT_W = -0.02f,
                         COLL_CORRECT_H = -0.02f;
  static constexpr const char* CHARA_ANIME_DATA_PATH = "CharaAnime/";
  static constexpr const char* CHARA_SPRITE_PATH = "Sprite";

  /// What a member of the line sees of the one it follows.
  struct FrontState {
    BaseCharacterController::eMoveState state;
    Vec3 position, direction;
  };

  /// Null until the field scene has been loaded once.
  static CharacterManager* Instance() { return instance; }

  // The register.

  void EntryMainPlayer(MainPlayerController* leader);
  void EntrySubPlayer(SubPlayerController* follower);
  void EntryNonPlayer(NonPlayerController* character);
  void EntryEventer(FiledEventer* eventer);
  void EntryEncountData(EncountData* zone);
  void RemoveSubPlayer(int index);
  void RemoveNonPlayer(int index);
  void RemoveEventer(int index);
  void SubPlayerPartySort();
  /// Runs after this frame's eventers, when their list may change again.
  void AddListDeleter(std::function<void()> work) { listDeleter.push_back(std::move(work)); }
  /// Forgets the floor; the party stays.
  void MapChange();
  /// Forgets the party too.
  void DataClear();
  void EncountListClear() { CtrlEncounter.clear(); }

  // The field's frame.

  void SetMainPlayerMoveDirection(Vec2 direction) { MainPlayerMoveVector = Vec3(direction, 0); }
  /// While confirm is held, opens the chest or gate in front of the leader.
  void SetMainPlayerActionConfirm(bool isAction);
  void DoUpdate();
  /// In place of `DoUpdate` while a script or a window holds the player.
  void DoUpdateEventNow();
  void DoFixedUpdate();
  void AllHideEventIcon();
  /// The leader and the followers finish their chips and stand.
  void SetCharacterMoveStopParty();

  // What characters and eventers ask. Someone who is not there gives zeros.

  /// The character, swept over its step, overlaps one that it may not pass. The leader collects pick-ups here.
  bool CheckCollisionOtherPlayer(const BaseCharacterController& self);
  /// Shows and hides the balloons; with `isCollCheckOnly`, only tells whether the leader's step touches their eventer.
  bool CheckMainFrontEventRect(bool isCollCheckOnly);
  /// Whom the member with that party number follows; without `isTargetFront`, the leader.
  std::optional<FrontState> GetFrontPlayerMoveState(BaseCharacterController::eCharacterKind kind, int partyNumber,
                                                    bool isTargetFront) const;
  /// Presses the floor panels under the leader.
  void MoveChipCenterCheck();
  /// Counts a step in the first zone under the leader; true when a battle begins.
  bool CheckEncountArea();
  float GetMainPlayerMoveSpeed() const;
  Vec3 GetMainPlayerPosition() const;
  ExRect GetMainPlayerCollRect() const;
  /// Without any size unless confirm is held.
  ExRect GetMainPlayerFrontCheckRect();
  /// Followers go by their position in the list.
  int GetSubPlayerLength() const { return static_cast<int>(CtrlSub.size()); }
  ExRect GetSubPlayerCollRect(int index) const;
  Vec3 GetSubPlayerPosition(int index) const;
  /// Other characters go by their `charaNumber`.
  int GetNonPlayerLength() const { return static_cast<int>(CtrlNon.size()); }
  ExRect GetNonPlayerCollRect(int index) const;
  Vec3 GetNonPlayerPosition(int index) const;
  /// While more than this is left of a step, a new direction takes the step back.
  float MoveChangeDirDis() const { return (1 - moveChangeDirDis / 100) * MAP_CHIP_SIZE_UNIT; }

  // Encounter records, read from the running script.

  void CreateEncountData(GEvent& engine);
  void CreateEncountTable(GEvent& engine);

  // For scripts. `type` is an `eCharacterKind` and `index` a `charaNumber`; directions are 0 up, 1 down, 2 right and
  // 3 left. An order to someone who is not there does nothing, and counts as done.

  BaseCharacterController* GetCharCtrlClass(int type, int index) const;
  BaseCharacterMove* GetCharMoveClass(int type, int index) const;
  Vec3 GetCharacterPosition(int type, int index) const;
  static Vec3 GetCharacterDirection(int dir);
  /// Walks `dis` chips, facing `holdDir` if that is a direction.
  void SetCharacterMove(int type, int index, int dir, int dis, int holdDir);
  /// Walks toward the chip along the longer axis only.
  void SetCharacterMovePos(int type, int index, int x, int y, int holdDir);
  /// False, changing nothing, while someone else stands there.
  bool SetCharacterPosition(int type, int index, int x, int y);
  void SetCharaPosToChara(int s_type, int s_index, int d_type, int d_index);
  void ChangeDir(int type, int index, int dir);
  void ChangeDirWayMainPlayer(int type, int index);
  /// False, changing nothing, while someone else stands where the character would appear.
  bool SetActive(int type, int index, bool isActive);
  void SetCharacterMoveSpeed(int type, int index, float speed);
  bool IsCharacterMoving(int type, int index) const;
  void SetCharacterMoveStop(int type, int index);
  /// An empty `set` keeps the present one.
  void ChangeCharacterAnimation(int type, int index, int animID, const std::string& set);
  void SetCharacterScale(int type, int index, float scaleX, float scaleY);
  void SetCharacterRotate(int type, int index, float rot);
  void SetCharacterSpritePos(int type, int index, float x, float y);
  void AddCharacterSpritePos(int type, int index, float x, float y);
  void SetCharacterCollision(int type, int index, bool isActive);
  void AddNpcParty(int index);
  void DelNpcParty(int index);
  /// Swaps places with the member that has `num`; a number that nobody has is refused.
  void ChangePartyNumber(int type, int index, int num);
  void AllSubPlayerActive(bool isActive, bool isCall);
  void SetPartyDirHold(bool isHold, int dir);
  /// One frame of gathering the line onto the leader; true when all have arrived.
  bool IsPartyCall(bool isAfterDisable);
  /// Starts a battle from the table of the zone with that key.
  void OnEncount(int id);
  /// Takes away the follower with that character id.
  void DelParty(int id);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// The percentage of a chip after which a new direction no longer takes the step back.
  float moveChangeDirDis = 20;
  /// How many chips to each side the corner slide looks.
  int frontCollCheckAround = 20;
  /// Anything but 0 turns the corner slide off.
  int frontCollRunKind = 0;

  Ref<MainPlayerController> CtrlMain;
  /// In party order.
  std::vector<Ref<SubPlayerController>> CtrlSub;
  std::vector<Ref<NonPlayerController>> CtrlNon;
  std::vector<Ref<FiledEventer>> CtrlEventer;
  std::vector<Ref<EncountData>> CtrlEncounter;
  std::vector<std::shared_ptr<PanelGroup>> CtrlPanelGroup;
  Vec3 MainPlayerMoveVector;

  /// An eventer has stopped the leader; the next frame drops its input.
  bool IsPlayerEventSucessStop = false;
  /// A panel puzzle has been solved; the next fixed step stops the party.
  bool IsNextUpdateStop = false;
  bool IsAllEventIconHide = false;
  bool IsNonEncount = false;
  /// What the floor has.
  bool IsTreasureAlive = false, IsFieldItemAlive = false, IsGateAlive = false, IsPanelAlive = false;
  /// A script has moved the leader.
  bool IsMinimapUpdate = false;

 private:
  void UpdateEventers();
  bool IsLeaderBlocked(const BaseCharacterController& leader);
  BaseCharacterController* FindFront(BaseCharacterController::eCharacterKind kind, int partyNumber) const;
  std::vector<BaseCharacterController*> Party() const;
  std::vector<NonPlayerController*> FollowingCharacters() const;

  static inline Ref<CharacterManager> instance;
  std::vector<std::function<void()>> listDeleter;
  /// Worked out once a frame or fixed step.
  std::optional<ExRect> mainPlayerFrontRect;
};

}  // namespace vellmoor
