// Plays the effects of the effect table, and acts on the cues in their key frames.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/SingletonComponent.h"
#include "framework/effects/EffectData.h"

namespace vellmoor {

class SpriteAnimation;
struct AnimationCue;

/// An effect is created hidden and then started. Operations ending in `Index` take the handle that `CreateEffect` gave;
/// the others take a slot's position, or act on all slots. Each acts only where the scene kind matches. Handles are
/// recycled once their effect has ended.
class EffectManager : public SingletonComponent<EffectManager> {
 public:
  static constexpr int USER_DATA_KIND_SE = 0, USER_DATA_KIND_DAMAGE = 1, USER_DATA_KIND_SHAKE = 2,
                       USER_DATA_KIND_FLASH = 3, USER_DATA_KIND_EVENT_WAIT = 4;
  static constexpr int SCENE_KIND_ALL = 0, SCENE_KIND_FIELD = 1, SCENE_KIND_BATTLE = 2;
  static constexpr int TRAKING_KIND_CAMERA = 0;
  static constexpr const char* VIEW_OBJECT_PATH = "View_";

  /// A slot: a node that holds one effect after another.
  struct EffectViewClass {
    bool IsCheckSceneKind(int kind) const {
      return kind == SCENE_KIND_ALL || SceneKind == SCENE_KIND_ALL || kind == SceneKind;
    }
    void TrakingSet(int trakingKind);
    void TrakingRelease();
    void TrakingPauseOn();
    void TrakingPauseOff();
    void FollowTarget();
    void Describe(Fields& fields);

    Ref<Node> viewObject;
    Ref<SpriteAnimation> effect;
    /// The slot holds an effect.
    bool isView = false;
    /// Created and not yet started.
    bool isWaiting = false;
    float delayTime = 0;
    bool IsBattle = true;
    int SceneKind = SCENE_KIND_ALL;
    /// A script that waits for the effect goes on once this is clear.
    bool IsEventWait = true;
    bool IsPause = false;

    bool IsTraking = false, IsTrakingPause = false;
    Ref<Node> TrakingTarget;
    int TrakingKind = TRAKING_KIND_CAMERA;
    float TrakingPrevPosX = 0, TrakingPrevPosY = 0;
    /// From the effect to the camera.
    float TrakingX = 0, TrakingY = 0;
  };

  /// The handle, or -1 when nothing was created. The two counts delay the start, and a combo also scatters the
  /// position. With `isLost` the effect goes away by itself when it has played.
  int CreateEffect(int id, Vec2 position, bool isLoop, int delayCount, int comboCount, int sceneKind, bool isBattle,
                   bool isLost);
  int CreateEffectDataList(int id, Vec2 position, bool isLoop, int delayCount, int comboCount, int sceneKind,
                           bool isBattle, bool isLost) {
    return CreateEffect(id, position, isLoop, delayCount, comboCount, sceneKind, isBattle, isLost);
  }
  /// Null for a free or unknown handle. Good until the next effect is created or cleared.
  EffectViewClass* GetViewList(int handle) { return Slot(SlotOf(handle), SCENE_KIND_ALL); }
  /// Destroys the slots; the other effects keep their handles.
  void DataClear(int sceneKind);

  void PlayWaitingAnimetion(int slot, int sceneKind);
  void PauseOn(int slot, int sceneKind);
  void PauseOff(int slot, int sceneKind);
  void RequestDestory(int slot, int sceneKind);
  /// The effect keeps its present offset to the camera.
  void TrakingSet(int slot, int sceneKind, int trakingKind);
  void TrakingRelease(int slot, int sceneKind);
  void TrakingPauseOn(int slot, int sceneKind);
  void TrakingPauseOff(int slot, int sceneKind);
  /// The depth is kept.
  void SetPosition(int slot, int sceneKind, Vec3 position);

  void PlayWaitingAnimetionIndex(int handle, int sceneKind) { PlayWaitingAnimetion(SlotOf(handle), sceneKind); }
  void PauseOnIndex(int handle, int sceneKind) { PauseOn(SlotOf(handle), sceneKind); }
  void PauseOffIndex(int handle, int sceneKind) { PauseOff(SlotOf(handle), sceneKind); }
  void RequestDestoryIndex(int handle, int sceneKind) { RequestDestory(SlotOf(handle), sceneKind); }
  void TrakingSetIndex(int handle, int sceneKind, int trakingKind) {
    TrakingSet(SlotOf(handle), sceneKind, trakingKind);
  }
  void TrakingReleaseIndex(int handle, int sceneKind) { TrakingRelease(SlotOf(handle), sceneKind); }
  void TrakingPauseOnIndex(int handle, int sceneKind) { TrakingPauseOn(SlotOf(handle), sceneKind); }
  void TrakingPauseOffIndex(int handle, int sceneKind) { TrakingPauseOff(SlotOf(handle), sceneKind); }
  void SetPositionIndex(int handle, int sceneKind, Vec3 position) { SetPosition(SlotOf(handle), sceneKind, position); }

  void PlayWaitingAllAnimetion(int sceneKind) { ForAllSlots(&EffectManager::PlayWaitingAnimetion, sceneKind); }
  void PauseOn(int sceneKind) { ForAllSlots(&EffectManager::PauseOn, sceneKind); }
  void PauseOff(int sceneKind) { ForAllSlots(&EffectManager::PauseOff, sceneKind); }
  void TrakingSet(int sceneKind, int trakingKind);
  void TrakingRelease(int sceneKind) { ForAllSlots(&EffectManager::TrakingRelease, sceneKind); }
  void TrakingPauseOn(int sceneKind) { ForAllSlots(&EffectManager::TrakingPauseOn, sceneKind); }
  void TrakingPauseOff(int sceneKind) { ForAllSlots(&EffectManager::TrakingPauseOff, sceneKind); }

  // The animations' callbacks.
  bool PlayEnd(SpriteAnimation& root);
  void GetUserData(SpriteAnimation& root, const AnimationCue& cue);

  void Describe(Fields& fields) override;
  /// After the camera, so that tracked effects follow it in the same frame.
  int Order() const override { return 200; }
  void OnFirstFrame() override;
  void OnLateFrame() override;

  Template effectView;
  std::vector<EffectViewClass> viewList;
  std::shared_ptr<EffectData> EffectDataSC;
  /// Seconds of delay for each delay count and each combo count.
  float mutilPlayDelayTime = 0.12f, comboDelayTime = 0.23f;
  float comboRndPosMin = -1, comboRndPosMax = 1;
  float BattlePositionZ = 0, FieldPositionZ = -0.5f;
  /// The depth that each view layer adds on the field.
  std::vector<float> ViewLayerList;
  float EffectShakeTime = 0.5f, EffectFlashTime = 0.5f;
  bool IsListCreate = false;
  int TrakingSceneKind = SCENE_KIND_FIELD;

 private:
  static float BattleSpeedFactor();
  bool CanCreate(int id, bool isBattle) const;
  int TakeHandle();
  SpriteAnimation* CreateAnimation(const sEffectData& row, Node& parent, bool isBattle);
  int SlotOf(int handle) const;
  EffectViewClass* Slot(int slot, int sceneKind);
  EffectViewClass* ViewOf(const SpriteAnimation& root);
  void ForAllSlots(void (EffectManager::*operation)(int, int), int sceneKind);
  void ShowAndPlay(SpriteAnimation* root);

  /// The slot of each handle; -1 for a free one.
  std::vector<int> IndexList;
};

}  // namespace vellmoor
