/*
 * Keeps a pool of pop-up numbers, each a parent node with one BattleNumberRoot for each digit, and
 * reuses both. CreateNumber takes a free view, places and loads its digits, and leaves it waiting.
 * PlayWaitingAllAnimation then releases the waiting views with their stored delays. OnFrame drives
 * the released digits until the last one's callback frees the view.
 */
#include "battle/display/BattleNumberCreator.h"

#include <algorithm>
#include <utility>

#include "battle/BattleScene.h"
#include "battle/display/BattleNumberRoot.h"
#include "battle/display/Digits.h"
#include "battle/display/eBattleNumberKind.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "framework/util/Util.h"

namespace vellmoor {

void BattleNumberCreator::Describe(Fields& fields) {
  fields("numberView", numberView);
  fields("numberRoot", numberRoot);
  fields("MotionCtrl", MotionCtrl);
  fields("ComboPosMin", ComboPosMin);
  fields("ComboPosMax", ComboPosMax);
  fields("MutilDelayTime", MutilDelayTime);
  fields("ComboDelayTime", ComboDelayTime);
}

std::vector<int> BattleNumberCreator::DivisionNumber(int number) {
  const int pictures = eBattleNumberKindeExtension::GetDigitCount(number);
  return pictures > 0 ? std::vector<int>(pictures, 0) : DigitsOf(number);
}

int BattleNumberCreator::TakeFreeView() {
  const auto index = std::ranges::find(viewList, false, &BattleNumberViewClass::isView) - viewList.begin();
  if (index == std::ssize(viewList)) viewList.emplace_back().viewObject = numberView.Instantiate(&GetNode());
  BattleNumberViewClass& view = viewList[index];
  view.isView = view.isWaiting = true;
  view.DelayTimeList.clear();
  return static_cast<int>(index);
}

int BattleNumberCreator::CreateNumber(const BattleScene& scene, int number, int kind, int comboCount, Vec2 position) {
  const std::vector<int> digits = DivisionNumber(number);
  // Checked before a view is taken, since a view without digits would have no callback to free it.
  if (!IsListCreate || digits.empty()) return -1;
  const int index = TakeFreeView();
  BattleNumberViewClass& view = viewList[index];
  const BattleNumberMotionCtrl& motion = MotionCtrl[eBattleNumberKindeExtension::GetMotionIndex(number)];
  if (comboCount > 0) {
    position.x += Random::Range(ComboPosMin, ComboPosMax);
    position.y += Random::Range(ComboPosMin, ComboPosMax);
  }

  // Centres the row on position.x with the first digit rightmost: three digits at a margin of 40
  // around 100 stand at 140, 100 and 60.
  const float unitsX = position.x + motion.MarginX * static_cast<float>(digits.size() - 1) / 2;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == view.RootList.size())
      view.RootList.push_back(numberRoot.Instantiate(view.viewObject)->GetComponent<BattleNumberRoot>());
    BattleNumberRoot& root = *view.RootList[i];
    root.GetNode().SetAnchoredPosition({unitsX - motion.MarginX * static_cast<float>(i), position.y});
    root.Create(motion, scene.GetNumberSprite(digits[i], kind), index);
    // With the defaults, the second digit at a comboCount of 2 waits 2 * 0.23 + 0.05 = 0.51
    // seconds.
    view.DelayTimeList.push_back(ComboDelayTime * static_cast<float>(comboCount) +
                                 MutilDelayTime * static_cast<float>(i));
  }
  // Found by digit count because a reused view may hold more roots: 37 in a view that once showed
  // 1250 ends with its second root. PlayEnd is set after Create, which clears it.
  BattleNumberRoot* last = view.RootList[digits.size() - 1];
  last->PlayEnd = [this, last] { EndProc(*last); };
  return index;
}

void BattleNumberCreator::PlayWaitingAllAnimation() {
  for (BattleNumberViewClass& view : viewList) {
    if (!std::exchange(view.isWaiting, false)) continue;
    for (std::size_t i = 0; i < view.DelayTimeList.size(); ++i) {
      BattleNumberRoot* root = view.RootList[i];
      if (view.DelayTimeList[i] <= 0) {
        root->PlayMotionSet();
      } else {
        root->StartTask(Util::DelayMethodTime(
            view.DelayTimeList[i], [root] { root->PlayMotionSet(); }, false));
      }
    }
  }
}

void BattleNumberCreator::OnFrame() {
  for (const BattleNumberViewClass& view : viewList) {
    if (!view.isView || view.isWaiting) continue;
    // Digits still in their delay and roots beyond the present number are not playing, so
    // PlayMotion returns at once for them.
    for (BattleNumberRoot* root : view.RootList) root->PlayMotion();
  }
}

}  // namespace vellmoor
