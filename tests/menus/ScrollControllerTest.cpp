/*
 * Tests the scrolling list that shows many entries on a small pool of nodes. `Build` loads a scene
 * from text with a `NumberList`, whose entries are simply their own numbers, so a button's number
 * tells which entry its node stands for at the moment. The tests then move the list by position,
 * key or drag and check which entries its nodes show and where they lie.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ScrollView.h"
#include "framework/input/HardKeyManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ButtonAnimation.h"
#include "menus/lists/ScrollController.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

/// `CreateList(n)` lists the numbers below n; `CreateList(-n)` lists every number, on n nodes.
class NumberList : public ScrollController {
  void SetNodeCreateLength(int count) override {
    SetEntryCount(std::abs(count));
    if (count < 0) listType = eListType::Infinite;
  }
  void SetNodeUnique(int index, Node& entry) override { BindButton(entry, index, index); }
};

class ScrollList : public EngineTest {
 protected:
  // Matches the cell height of the default fields, so entry n reaches the top of the view at
  // position -n * 100, and the view holds four entries.
  static constexpr float kPitch = 100;

  /// A view of 400 x 400 in the middle of the screen.
  void Build(int entries, const std::string& fields = "scrollDirection: Vertical, cellSize: [400, 100]") {
    // Has to come before the scene text, which refers to this component by its name.
    ComponentRegistry::Add<NumberList>();
    LoadSceneText(R"(
templates:
  NumberRow: {use: ListRow, with: {group: Shop_List}, ButtonAnimation: {isPlaySe: false}}
nodes:
  - {name: Managers, EventSystem: {}, UIManager: {MainEventSystem: .}, SeList: {}, AudioManager: {}}
  - {name: Controls, use: Controls}
  - name: Canvas
    Canvas: {}
    children:
      - name: View
        use: ScrollList
        size: [400, 400]
        children:
          - {name: Content, anchor: top-left, size: [400, 400], NumberList: {node: NumberRow, )" +
                  fields + "}}");
    // The node in the scene owns the list; a further `Build` has to fetch the pointer anew.
    list = NodeAt("Canvas/View/Content").GetComponent<NumberList>();
    list->CreateList(entries);
    driver.Wait();
  }

  void ScrollTo(float position) {
    list->SetAnchoredPosition(position);
    driver.Wait();
  }

  // An entry without a node at the moment has no button and counts as out of view. Otherwise the
  // centre of its button decides.
  bool IsInView(int entry) {
    const ButtonAnimation* button = list->FindButton(entry);
    return button && NodeAt("Canvas/View").WorldRect().Contains(button->GetNode().WorldRect().Center());
  }

  ScrollController* list = nullptr;
};

TEST_F(ScrollList, KeepsOnlyAPoolForALongList) {
  Build(10);
  EXPECT_EQ(list->listType, ScrollController::eListType::Limit);
  list->RemoveList();
  list->CreateList(25);
  EXPECT_EQ(list->listType, ScrollController::eListType::LimitInfinite);
  // Only ten nodes serve the 25 entries, yet the content has the full height of 2500.
  EXPECT_EQ(list->GetNode().ChildCount(), 10);
  EXPECT_EQ(list->GetNode().Size().y, 25 * kPitch);
}

TEST_F(ScrollList, RecyclesForwardAfterTwoPitchesAndBackwardAtOnce) {
  Build(25);
  // Moving forward, entry 0 keeps its node until the position passes -200. Moving back, the first
  // entry stays 1 at -101 and turns to 0 as soon as -99 uncovers entry 0.
  const std::pair<float, int> steps[] = {{-200, 0}, {-201, 1}, {-101, 1}, {-99, 0}};
  for (auto [position, firstEntry] : steps) {
    ScrollTo(position);
    EXPECT_EQ(list->CurrentItemNo, firstEntry) << position;
  }
}

TEST_F(ScrollList, ShowsTheLastEntryAfterAJumpToTheEnd) {
  Build(25);
  // The content is 2500 high and the view 400, so -2100 is the farthest position and shows entries
  // 21 to 24.
  ScrollTo(-21 * kPitch);
  EXPECT_TRUE(IsInView(21));
  EXPECT_TRUE(IsInView(24));
  EXPECT_EQ(list->FindButton(25), nullptr);
  ScrollTo(0);
  EXPECT_TRUE(IsInView(0));
}

TEST_F(ScrollList, RunsOnPastBothEndsWhenInfiniteUnlessTheViewShowsEveryNode) {
  Build(-8);
  // Position -5000 lies far past one end and 3000 before the other.
  for (int entry : {50, -30}) {
    ScrollTo(static_cast<float>(-entry) * kPitch);
    driver.Wait(30);  // An elastic list would spring back.
    EXPECT_TRUE(IsInView(entry));
    EXPECT_TRUE(IsInView(entry + 3));
  }
  list->RemoveList();
  // Five nodes are too few to be moved round the view, so the list falls back to a plain limited
  // one.
  list->CreateList(-5);
  driver.Wait();
  EXPECT_EQ(list->listType, ScrollController::eListType::Limit);
}

TEST_F(ScrollList, KeepsTheGridWhenThePoolEndsInTheMiddleOfARow) {
  // 22 nodes make seven full rows of three and one node over, so the pool's end does not line up
  // with a row.
  Build(60, "scrollDirection: Vertical, cellSize: [100, 100], rowCount: 3, nodeLength: 22");
  const Vec2 origin = list->NodeList.front()->AnchoredPosition();
  for (float position : {-350.f, -1200.f, -500.f, 0.f}) {
    ScrollTo(position);
    int entry = list->CurrentItemNo;
    for (const Node* node : list->NodeList) {
      // The node list stays in the order of the entries. Entry 7, for example, belongs in column 1
      // of row 2, at (100, -200) from the origin.
      EXPECT_EQ(node->AnchoredPosition() - origin, Vec2(entry % 3, -(entry / 3)) * kPitch) << entry;
      ++entry;
    }
  }
}

TEST_F(ScrollList, StaysPutWhenItsPositionIsWrittenBack) {
  for (const char* direction : {"Vertical", "Horizontal"}) {
    Build(25, std::string("cellSize: [100, 100], padding: 12, scrollDirection: ") + direction);
    ScrollTo(-300);
    const Vec2 before = list->GetNode().AnchoredPosition();
    // Reading and writing must treat the padding of 12 alike, or each round trip would shift the
    // list.
    list->SetAnchoredPosition(list->AnchoredPosition());
    EXPECT_EQ(list->GetNode().AnchoredPosition(), before) << direction;
  }
}

TEST_F(ScrollList, KeepsTheKeyFocusInViewFromEndToEnd) {
  Build(25);
  HardKeyManager::Instance()->SetGroup(eHardKeyButtonKind::Shop_List, 0);
  for (int step = 1; step <= 48; ++step) {
    driver.Press(step <= 24 ? "Down" : "Up");
    // 24 steps down reach the last entry, 24. Step 25 goes back to 23, and step 48 ends at 0.
    const int entry = step <= 24 ? step : 48 - step;
    ASSERT_EQ(HardKeyManager::Instance()->GetGroupButtonSelNumber(), entry);
    ASSERT_TRUE(IsInView(entry)) << entry;
  }
}

TEST_F(ScrollList, ShowsTheStartOfAFocusedEntryThatIsLargerThanTheView) {
  Build(3, "scrollDirection: Vertical, cellSize: [400, 600]");
  HardKeyManager::Instance()->SetGroup(eHardKeyButtonKind::Shop_List, 0);
  driver.Press("Down");
  // Entry 1 starts at 600 and is taller than the view of 400. Lining up its end instead would give
  // -800 and hide its start.
  EXPECT_EQ(list->AnchoredPosition(), -600);
}

TEST_F(ScrollList, KeepsItsFocusGroupWhenRebuiltWithinAFrame) {
  Build(5);
  list->RemoveList();
  list->CreateList(4);
  driver.Wait(2);
  // The buttons of the five removed entries must neither stay in the group nor take the four new
  // ones with them.
  EXPECT_EQ(HardKeyManager::Instance()->GetGroupButtonDicCount(eHardKeyButtonKind::Shop_List), 4);
}

TEST_F(ScrollList, TakesAShortDragForATap) {
  Build(25);
  const Vec2 second = list->FindButton(1)->GetNode().WorldRect().Center();
  // The drags go across the scrolling direction. 40 still counts as a tap on entry 1, while 120
  // latches nothing, shown as -1.
  const std::pair<float, int> drags[] = {{40, 1}, {120, -1}};
  for (auto [sideways, latched] : drags) {
    driver.Drag(second, second + Vec2(sideways, 0), 8);
    driver.Wait(2);
    EXPECT_EQ(UIManager::Instance()->GetButtonEventSelect(), latched) << sideways;
  }
}

}  // namespace
}  // namespace vellmoor
