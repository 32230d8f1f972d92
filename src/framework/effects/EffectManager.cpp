// The slots and their effects. Following the camera is in EffectManagerTracking.cpp, the cues in
// EffectManagerGameCalls.cpp.
#include "framework/effects/EffectManager.h"

#include <algorithm>

#include "engine/animation/SpriteAnimation.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "framework/util/IsIndexOf.h"
#include "framework/util/Util.h"

namespace vellmoor {

void EffectManager::EffectViewClass::Describe(Fields& fields) { fields("viewObject", viewObject); }

void EffectManager::Describe(Fields& fields) {
  fields("effectView", effectView);
  fields("viewList", viewList);
  fields("EffectDataSC", EffectDataSC);
  fields("mutilPlayDelayTime", mutilPlayDelayTime);
  fields("comboDelayTime", comboDelayTime);
  fields("comboRndPosMin", comboRndPosMin);
  fields("comboRndPosMax", comboRndPosMax);
  fields("BattlePositionZ", BattlePositionZ);
  fields("FieldPositionZ", FieldPositionZ);
  fields("ViewLayerList", ViewLayerList);
  fields("EffectShakeTime", EffectShakeTime);
  fields("EffectFlashTime", EffectFlashTime);
}

void EffectManager::OnFirstFrame() {
  // Slots that data left without a node take the child named after their position, so slot 2 looks
  // for View_2.
  for (int slot = 0; slot < std::ssize(viewList); ++slot)
    if (!viewList[slot].viewObject) viewList[slot].viewObject = GetNode().Find(VIEW_OBJECT_PATH + std::to_string(slot));
  // Until this is set, CanCreate refuses and Slot returns null, so effects can be neither made nor
  // looked up earlier.
  IsListCreate = true;
}

// Finding slots

int EffectManager::SlotOf(int handle) const { return IsIndexOf(handle, IndexList) ? IndexList[handle] : -1; }

// Null for a bad position, such as the -1 that SlotOf gives for an unknown handle, and for a scene
// kind that does not match, so callers need one test.
EffectManager::EffectViewClass* EffectManager::Slot(int slot, int sceneKind) {
  return IsListCreate && IsIndexOf(slot, viewList) && viewList[slot].IsCheckSceneKind(sceneKind) ? &viewList[slot]
                                                                                                 : nullptr;
}

EffectManager::EffectViewClass* EffectManager::ViewOf(const SpriteAnimation& root) {
  // A cleared effect lives to the end of the frame, by when its handle may be another's.
  EffectViewClass* view = GetViewList(root.handle);
  return view && view->effect == &root ? view : nullptr;
}

void EffectManager::ForAllSlots(void (EffectManager::*operation)(int, int), int sceneKind) {
  for (int slot = 0; slot < std::ssize(viewList); ++slot) (this->*operation)(slot, sceneKind);
}

// Creating

bool EffectManager::CanCreate(int id, bool isBattle) const {
  if (!IsListCreate || !EffectDataSC || !IsIndexOf(id, EffectDataSC->effData)) return false;
  const auto& row = EffectDataSC->GetEffectData(id).data;
  // The layer is checked for field effects only, since CreateEffect reads ViewLayerList for no
  // others.
  return IsIndexOf(row[sEffectData::kTemplate], EffectDataSC->effectObject) &&
         (isBattle || IsIndexOf(row[sEffectData::kViewLayer], ViewLayerList));
}

/// The first handle whose slot is free; failing that, a new slot under the first free handle.
int EffectManager::TakeHandle() {
  auto entry =
      std::ranges::find_if(IndexList, [&](int slot) { return IsIndexOf(slot, viewList) && !viewList[slot].isView; });
  if (entry == IndexList.end()) {
    // With IndexList {0, -1, 1} and both slots busy, handle 1 is free and gets the new slot 2;
    // with no free entry, the list grows by one handle.
    entry = std::ranges::find_if(IndexList, [](int slot) { return slot < 0; });
    if (entry == IndexList.end()) entry = IndexList.insert(entry, -1);
    *entry = static_cast<int>(viewList.size());
    viewList.emplace_back().viewObject = effectView.Instantiate(&GetNode());
  }
  return static_cast<int>(entry - IndexList.begin());
}

/// Hidden, and resting on its first frame.
SpriteAnimation* EffectManager::CreateAnimation(const sEffectData& row, Node& parent, bool isBattle) {
  const std::string& name = EffectDataSC->GetEffect(row.data[sEffectData::kTemplate]);
  auto* root = Node::Create("Effect", &parent)->AddComponent<SpriteAnimation>();
  root->data = SpriteAnimationData::Load(name);
  root->hidden = true;
  root->playOnFirstFrame = false;
  root->animationIndex = row.data[sEffectData::kAnimation];
  root->speed = row.SpeedRate() * (isBattle ? BattleSpeedFactor() : 1);
  root->onCue = std::bind_front(&EffectManager::GetUserData, this);
  return root;
}

// Checks the row first, so a refused call takes no slot. The effect then waits, hidden, until
// PlayWaitingAnimetion starts it.
int EffectManager::CreateEffect(int id, Vec2 position, bool isLoop, int delayCount, int comboCount, int sceneKind,
                                bool isBattle, bool isLost) {
  if (!CanCreate(id, isBattle)) return -1;
  const sEffectData& row = EffectDataSC->GetEffectData(id);
  const int handle = TakeHandle();
  // Looked up after TakeHandle, which may grow viewList and so move its elements.
  EffectViewClass& view = *GetViewList(handle);

  view.effect = CreateAnimation(row, *view.viewObject, isBattle);
  view.effect->handle = handle;
  view.effect->playCount = isLoop ? 0 : 1;
  // Without isLost no end callback is set here, and the slot stays taken until RequestDestory or
  // DataClear.
  if (isLost) view.effect->onEnd = std::bind_front(&EffectManager::PlayEnd, this);

  if (comboCount > 0) {
    position.x += Random::Range(comboRndPosMin, comboRndPosMax);
    position.y += Random::Range(comboRndPosMin, comboRndPosMax);
  }
  // The condition covers the whole sum: battle effects use BattlePositionZ alone, field effects
  // add their layer's depth. The row's own offset is then added to both.
  const float depth = isBattle ? BattlePositionZ : FieldPositionZ + ViewLayerList[row.data[sEffectData::kViewLayer]];
  view.viewObject->position = {position, depth + row.DepthOffset()};
  view.viewObject->scale = Vec2(row.Scale(isBattle));

  // With the default times, a delay count of 2 and a combo count of 1 give 0.24 + 0.23 = 0.47
  // seconds.
  view.delayTime = mutilPlayDelayTime * delayCount + comboDelayTime * comboCount;
  view.IsBattle = isBattle;
  view.SceneKind = sceneKind;
  // A recycled slot may still be tracking the camera for its last effect.
  view.TrakingRelease();
  view.isView = view.isWaiting = view.IsEventWait = true;
  view.IsPause = false;
  return handle;
}

// Playing

void EffectManager::PlayWaitingAnimetion(int slot, int sceneKind) {
  EffectViewClass* view = Slot(slot, sceneKind);
  // Clearing isWaiting here makes a second call do nothing, even while the delay still runs.
  if (!view || !std::exchange(view->isWaiting, false)) return;
  if (view->delayTime <= 0) return ShowAndPlay(view->effect);
  // The task holds the effect, not the slot, because viewList may move or the slot may pass to
  // another effect during the delay; ShowAndPlay looks the slot up again.
  StartTask(Util::DelayMethodTime(
      view->delayTime, [this, root = view->effect] { ShowAndPlay(root); }, false));
}

void EffectManager::ShowAndPlay(SpriteAnimation* root) {
  // An effect that was paused during its delay starts when it is resumed.
  const EffectViewClass* view = root ? ViewOf(*root) : nullptr;
  if (!view || view->IsPause) return;
  root->hidden = false;
  root->Play();
}

void EffectManager::PauseOn(int slot, int sceneKind) {
  EffectViewClass* view = Slot(slot, sceneKind);
  // An effect not yet started cannot be paused, but one in its delay can, as isWaiting is already
  // clear by then.
  if (!view || !view->isView || view->isWaiting || view->IsPause) return;
  view->IsPause = true;
  view->effect->hidden = true;
  view->effect->Stop();
}

void EffectManager::PauseOff(int slot, int sceneKind) {
  EffectViewClass* view = Slot(slot, sceneKind);
  if (!view || !view->isView || view->isWaiting || !view->IsPause) return;
  view->IsPause = false;
  ShowAndPlay(view->effect);
}

void EffectManager::SetPosition(int slot, int sceneKind, Vec3 position) {
  if (EffectViewClass* view = Slot(slot, sceneKind)) view->viewObject->SetAnchoredPosition(Vec2(position));
}

// Ending

void EffectManager::RequestDestory(int slot, int sceneKind) {
  EffectViewClass* view = Slot(slot, sceneKind);
  if (!view || !view->isView) return;
  view->isWaiting = false;
  // Bound even if the effect was created without isLost, so that its end frees the slot. Until
  // PlayEnd runs, the slot counts as taken though its effect is hidden.
  view->effect->onEnd = std::bind_front(&EffectManager::PlayEnd, this);
  view->effect->hidden = true;
  view->effect->RequestEnd();
}

bool EffectManager::PlayEnd(SpriteAnimation& root) {
  // ViewOf keeps an old animation from freeing a slot that now holds another. Clearing IsEventWait
  // lets a waiting script go on even if no cue did so.
  if (EffectViewClass* view = ViewOf(root)) view->isView = view->IsEventWait = false;
  return false;
}

void EffectManager::DataClear(int sceneKind) {
  // Runs backwards, so that erasing a slot does not shift those still to be visited.
  for (int slot = static_cast<int>(viewList.size()) - 1; slot >= 0; --slot) {
    const EffectViewClass* view = Slot(slot, sceneKind);
    if (!view) continue;
    if (view->viewObject) view->viewObject->Destroy();
    viewList.erase(viewList.begin() + slot);
    // The handle of the erased slot becomes free and later slots move down: erasing slot 1 turns
    // {0, 1, 2} into {0, -1, 1}.
    for (int& entry : IndexList) entry = entry == slot ? -1 : entry > slot ? entry - 1 : entry;
  }
  if (viewList.empty()) IndexList.clear();
}

}  // namespace vellmoor
