/*
 * Shows a list through a pool of `CreateLength` nodes, which are moved and refilled as the view
 * scrolls. `NodeList` stays in entry order, `CurrentItemNo` is the entry of its first node, and
 * `PrevFramePosition` is the scroll offset that belongs to the pool's place. CreateList builds the
 * pool; OnFrame then handles keys and recycles. First filling and reuse both go through UpdateNode
 * to SetNodeUnique. A built list must be removed before CreateList can build another.
 */
#include "menus/lists/ScrollController.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "framework/widgets/ButtonAnimation.h"
#include "menus/MenuSupport.h"
#include "menus/lists/CustomScrollView.h"

namespace vellmoor {

using namespace menus;

namespace {

/// A row is moved to the far end once the view has left it this many pitches behind.
constexpr float kTrailingRows = 2;

}  // namespace

void ScrollController::Describe(Fields& fields) {
  fields("listType", listType);
  fields("node", node);
  fields("nodeLength", nodeLength);
  fields("limitInfiniteNodeLength", limitInfiniteNodeLength);
  fields("rowCount", rowCount);
  fields("scrollDirection", scrollDirection);
  fields("scrollSpeed", scrollSpeed);
  fields("limitScrollUpRate", limitScrollUpRate);
  fields("limitScrollDownRate", limitScrollDownRate);
  fields("padding", padding);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("childAlignment", childAlignment);
}

void ScrollController::OnCreate() {
  // `rowCount` is used as a divisor, so a scene value of 0 or less is raised to 1.
  rowCount = std::max(rowCount, 1);
  CreateLength = nodeLength;
  // The custom view is preferred because SetDragEvent can pass drags only to that type. A plain
  // view still scrolls, and without either the pointer stays null.
  scrollView = GetNode().GetComponentInParent<CustomScrollView>();
  if (!scrollView) scrollView = GetNode().GetComponentInParent<ScrollView>();
}

void ScrollController::OnFrame() {
  if (!IsCreateList || NodeList.empty() || !CheckListType()) return;
  // Keys come before recycling, so a row scrolled into view by a key gets its node in the same
  // frame. A Limit list has a node for each entry and needs no recycling.
  HardKeyStep();
  if (listType != eListType::Limit) Recycle();
}

// --- Building ---

void ScrollController::CreateList(int id) {
  // Does nothing before `IsStart` is set or while a list stands.
  if (!IsStart || IsCreateList) return;
  IsCreateList = true;
  // Comes first because the view setup, the content size and the node loop below depend on the
  // list type and `CreateLength`.
  SetNodeCreateLength(id);
  NowSelectID = -1;
  CurrentItemNo = 0;
  SetUpScrollView();
  SizeContent();

  for (int i = 0; i < CreateLength; ++i) {
    Node* entry = node.Instantiate(&GetNode());
    // GetStartNodeObject finds nodes by these numbers. They are not changed when a node is reused.
    entry->name = std::to_string(i);
    entry->SetActive(true);
    NodeList.emplace_back(entry);
  }
  ArrangeNodes();
  for (int i = 0; i < CreateLength; ++i) UpdateNode(i, *NodeList[i]);
  // Serves later reuse only; the loop above has already filled the nodes once.
  onUpdateItem.Add([this](int index, Node* entry) { UpdateNode(index, *entry); });

  // Only the first build records the resting position. Later builds return to it, even when the
  // old list was left scrolled.
  if (std::exchange(IsInitCreateLis, false)) InitAnchoredPosition = GetNode().AnchoredPosition();
  GetNode().SetAnchoredPosition(InitAnchoredPosition);
  PrevFramePosition = AnchoredPosition();
}

void ScrollController::RemoveList() {
  if (!IsCreateList) return;
  IsCreateList = false;
  // CreateList adds its handler again, so one left here would update each reused node twice.
  onUpdateItem.Clear();
  NodeList.clear();
  // Left to the end of the frame, this would also take the buttons of a list built meanwhile out of their group.
  for (auto* button : GetNode().GetComponentsInChildren<ButtonAnimation>(true)) button->RemoveHardKeyGroup();
  DestroyChildren(GetNode());
}

// With `nodeLength` 12, 40 entries give a LimitInfinite list of 12 nodes, while 8 entries give a
// Limit list of 8.
void ScrollController::SetEntryCount(int count) {
  listType = count > nodeLength ? eListType::LimitInfinite : eListType::Limit;
  CreateLength = std::min(count, nodeLength);
  if (listType == eListType::LimitInfinite) limitInfiniteNodeLength = count;
}

void ScrollController::SetUpScrollView() {
  // Keeps the type that was asked for, since CheckListType may change `listType` to suit the size
  // of the view.
  UserSettingListType = listType;
  if (!scrollView) return;
  scrollView->content = &GetNode();
  scrollView->horizontal = !IsVertical();
  scrollView->vertical = IsVertical();
  scrollView->StopMovement();
  ApplyMovement();
  SetScrollSpeed(scrollSpeed);
}

void ScrollController::ApplyMovement() {
  if (!scrollView) return;
  scrollView->movement = listType == eListType::Infinite ? ScrollMovement::Unrestricted : ScrollMovement::Elastic;
}

void ScrollController::SetScrollSpeed(float speed) {
  scrollSpeed = speed;
  if (!scrollView) return;
  scrollView->decelerationRate = speed;
  scrollView->inertia = speed > 0;
}

void ScrollController::SizeContent() {
  const int entries = listType == eListType::LimitInfinite ? limitInfiniteNodeLength : CreateLength;
  // Rounds up, so 10 entries with a `rowCount` of 3 take 4 rows.
  const int rows = (entries + rowCount - 1) / rowCount;
  const Vec2 ends(padding.left + padding.right, padding.top + padding.bottom);
  // Each row counts as a full pitch, so one spacing is taken off again: 4 rows have only 3 gaps.
  // The size across the scroll direction is kept.
  Vec2 size = GetNode().Size();
  (IsVertical() ? size.y : size.x) = NodeScale() * static_cast<float>(rows) - Along(spacing) + Along(ends);
  GetNode().SetSize(size);
}

void ScrollController::ArrangeNodes() {
  // The layout component outlives RemoveList and is used again by the next build.
  auto* grid = GetComponent<GridLayout>();
  if (!grid) grid = GetNode().AddComponent<GridLayout>();
  grid->padding = padding;
  grid->cellSize = cellSize;
  grid->spacing = spacing;
  grid->childAlignment = childAlignment;
  grid->constraint = IsVertical() ? GridConstraint::Columns : GridConstraint::Rows;
  grid->count = rowCount;
  grid->Arrange();
  grid->SetEnabled(false);  // From here on, recycling places the nodes.
}

bool ScrollController::CheckListType() {
  const Vec2 size = GetNode().Size();
  // Until the content has a size, OnFrame does nothing, as the comparison below would have no
  // meaning.
  if (size.x <= 0 || size.y <= 0) return false;
  // The type is reconsidered only when the pool length has changed since the last check.
  if (std::exchange(PrevNodeLength, CreateLength) == CreateLength) return true;
  if (UserSettingListType == eListType::Infinite) {
    // An endless list needs a row to spare outside the view.
    listType = ViewLength() < ContentLength() - NodeScale() ? eListType::Infinite : eListType::Limit;
    ApplyMovement();
  }
  return true;
}

// --- Entries ---

void ScrollController::UpdateNode(int index, Node& entry) {
  if (listType == eListType::LimitInfinite) {
    // The pool of a LimitInfinite list can reach past both ends, and its surplus nodes are hidden.
    // In an Infinite list the index is passed on unchecked, so SetNodeUnique must cope with
    // negative and ever larger ones.
    const bool exists = index >= 0 && index < limitInfiniteNodeLength;
    entry.SetActive(exists);
    if (!exists) return;
  }
  SetNodeUnique(index, entry);
}

void ScrollController::BindButton(Node& entry, int index, int selectNumber) {
  auto& button = Part<ButtonAnimation>(entry, ".");
  // `selectNumber` says what the entry stands for, while the group index is its place in the list.
  // Both are set again at each reuse.
  button.selectNumber = selectNumber;
  button.HardKeyGroupIndex = index;
  if (NowSelectID == selectNumber) {
    Highlight(button);
  } else if (NowSelectID != -1) {
    // A reused node may still flash for the selected entry that it showed before.
    button.RemoveFlashManager(false);
  }
  SetDragEvent(button);
}

void ScrollController::Highlight(ButtonAnimation& button) { button.EntryFlashManager(); }

void ScrollController::SetDragEvent(ButtonAnimation& button) const {
  const Ref<CustomScrollView> view = dynamic_cast<CustomScrollView*>(scrollView.Get());
  if (!view || !button.IsList || button.InitializeDragAction) return;
  // Captures a Ref, which is tested at each call because the button may keep this action after the
  // view is gone. It is set once and stays valid when the node is reused.
  button.InitializeDragAction = [view](PointerEvent& event) {
    if (view) view->ChangeDragObject(event);
  };
}

Node* ScrollController::GetStartNodeObject() const {
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    const auto* button = GetNode().Find<Button>(std::to_string(i));
    if (button && button->interactable) return &button->GetNode();
  }
  return nullptr;
}

// Returns null for an entry that has no node at the moment, even if it exists in the list.
ButtonAnimation* ScrollController::FindButton(int selectNumber) const {
  for (const Node* entry : NodeList) {
    auto* button = entry->GetComponent<ButtonAnimation>();
    // A hidden node still carries the number of the entry that it showed last.
    if (button && entry->IsActiveSelf() && button->selectNumber == selectNumber) return button;
  }
  return nullptr;
}

// --- Scrolling and recycling ---

float ScrollController::ViewLength() const { return Along(GetNode().Parent()->Size()); }

Vec2 ScrollController::ScrollPosition() const {
  const Vec3& position = GetNode().position;
  // The vertical sign is turned so that scrolling on lowers the offset in both directions. With y
  // at 100 and a top padding of 10, the offset is -110, and SetAnchoredPosition(-110) gives 100
  // again.
  return {position.x + padding.left, -(position.y + padding.top)};
}

void ScrollController::SetAnchoredPosition(float position) {
  if (IsVertical()) {
    GetNode().position.y = -position - padding.top;
  } else {
    GetNode().position.x = position - padding.left;
  }
}

void ScrollController::SetContentPosition(float position) {
  (IsVertical() ? GetNode().position.y : GetNode().position.x) = position;
}

// With a pitch of 100 and the pool at 0, an offset of -250 moves one row forward and the pool to
// -100. It moves back only when the offset rises above -100. This slack keeps a row from jumping
// to and fro at the edge.
void ScrollController::Recycle() {
  const float pitch = NodeScale();
  // With a pitch of 0 the loops below would never end.
  if (pitch <= 0) return;
  float position = AnchoredPosition();
  if (listType == eListType::LimitInfinite) {
    // A fling that passes a stop within one frame must still bring the pool up to that stop.
    const float startStop = pitch * limitScrollUpRate;
    // A view of 600 over content of 4000 reaches its end at -3400; the rate shifts that stop by a
    // share of a pitch.
    const float endStop = ViewLength() - ContentLength() + pitch * limitScrollDownRate;
    // The lower of `endStop` and `PrevFramePosition` is used so that the clamp itself never drives
    // a pool beyond the stop backward.
    position = std::min(std::max(position, std::min(endStop, PrevFramePosition)), startStop);
  }
  while (position - PrevFramePosition < -kTrailingRows * pitch) RecycleForward();
  while (position - PrevFramePosition > 0) RecycleBackward();
}

void ScrollController::RecycleForward() {
  PrevFramePosition -= NodeScale();
  for (int cell = 0; cell < rowCount; ++cell) {
    Node* entry = NodeList.front();
    NodeList.pop_front();
    NodeList.emplace_back(entry);
    entry->SetAnchoredPosition(entry->AnchoredPosition() + RecycleShift(cell));
    // The index is taken before the increment. A pool of 12 that starts at entry 0 gives its first
    // node entry 12 and then starts at 1.
    Reuse(CurrentItemNo++ + CreateLength, *entry);
  }
}

void ScrollController::RecycleBackward() {
  PrevFramePosition += NodeScale();
  // Runs from the last cell to the first, because each node goes from the back to the front and
  // the pool must stay in entry order.
  for (int cell = rowCount - 1; cell >= 0; --cell) {
    Node* entry = NodeList.back();
    NodeList.pop_back();
    NodeList.emplace_front(entry);
    entry->SetAnchoredPosition(entry->AnchoredPosition() - RecycleShift(cell));
    // The decrement comes first, so a pool that starts at entry 3 gives this node entry 2.
    Reuse(--CurrentItemNo, *entry);
  }
}

/// The way from a cell of the pool's first row to the cell `CreateLength` entries later.
Vec2 ScrollController::RecycleShift(int cell) const {
  // With 8 nodes and a `rowCount` of 3, `spare` is 2. Cell 0 goes to entry 8, 2 rows on and 2
  // cells across. Cell 1 goes to entry 9, which wraps: 3 rows on and 1 cell back. When the pool
  // fills whole rows, `spare` is 0 and nothing moves across.
  const int spare = CreateLength % rowCount;
  const int wraps = std::min(cell / (rowCount - spare), 1);
  const float along = NodeScale() * static_cast<float>(CreateLength / rowCount + wraps);
  const float across = NodeScaleReverse() * static_cast<float>(spare - wraps * rowCount);
  return IsVertical() ? Vec2(across, -along) : Vec2(along, -across);
}

void ScrollController::Reuse(int index, Node& entry) {
  auto* button = entry.GetComponent<ButtonAnimation>();
  if (button) button->HardKeyGroupIndex = -1;  // A node that stays hidden must not answer for its old entry.
  onUpdateItem(index, &entry);
  // The focus belongs to the entry, not to the node.
  if (button && HasKeyFocus()) button->SetFocused(index == Keys().GroupButtonIndex, true);
}

// --- Keys ---

bool ScrollController::HasKeyFocus() const {
  const HardKeyManager* keys = HardKeyManager::Find();
  if (!keys || !keys->IsCheckEnable() || NodeList.empty()) return false;
  const auto* button = NodeList.front()->GetComponent<ButtonAnimation>();
  // A button without a group must not count as focused just because both keys are None.
  return button && button->HardKeyGroup != eHardKeyButtonKind::None && button->HardKeyGroup == keys->GroupButtonKey;
}

// Has no effect while the entry has no visible node, so the entry must be within the pool.
void ScrollController::FocusEntry(int selectNumber) {
  if (const auto* button = FindButton(selectNumber)) Keys().SetGroup(button->HardKeyGroup, button->HardKeyGroupIndex);
}

int ScrollController::ReadKeyStep() const {
  // In a vertical list, up and down cross a whole row of `rowCount` entries and left and right
  // move by one; a horizontal list swaps the two.
  const int down = IsVertical() ? rowCount : 1;
  const int right = IsVertical() ? 1 : rowCount;
  if (Keys().GetInputAxis(eHardKeyKind::L_AxisU)) return -down;
  if (Keys().GetInputAxis(eHardKeyKind::L_AxisD)) return down;
  if (Keys().GetInputAxis(eHardKeyKind::L_AxisR)) return right;
  if (Keys().GetInputAxis(eHardKeyKind::L_AxisL)) return -right;
  return 0;
}

void ScrollController::HardKeyStep() {
  if (!HasKeyFocus() || Keys().IsGroupSetWaiting()) return;
  const int step = ReadKeyStep();
  if (step == 0) return;

  // The pool may begin right at the edge of the view, and the focus can only move to an entry that has a node.
  const int from = Keys().GroupButtonIndex;
  // With the pool starting at entry 6, a `rowCount` of 3 and the focus on 7, a step of -3 aims at
  // entry 4, so one row is brought back before the focus moves.
  if (listType != eListType::Limit && CurrentItemNo > 0 && from >= CurrentItemNo && from + step < CurrentItemNo) {
    RecycleBackward();
  }
  Keys().SetButtonFastChange(true);
  Keys().MoveGroup(step, kButtons);
  Keys().SetButtonFastChange(false);
  // Read again after the move, and a negative index is not scrolled to.
  if (Keys().GroupButtonIndex >= 0) BringIntoView(Keys().GroupButtonIndex);
}

/// Scrolls by whole pitches. Of an entry that is larger than the view, the start is shown.
void ScrollController::BringIntoView(int index) {
  const float pitch = NodeScale();
  if (pitch <= 0) return;
  const Vec2 moved = GetNode().AnchoredPosition() - InitAnchoredPosition;
  // The distance scrolled from the resting position, growing towards the end of the list in both
  // directions.
  const float before = IsVertical() ? moved.y : -moved.x;
  const float start = (IsVertical() ? padding.top : padding.left) + pitch * static_cast<float>(index / rowCount);

  // In a view of 500 with a pitch of 100, cells of 90 and no padding, entry 6 of a single column
  // starts at 600. It overhangs by 190, so the list scrolls by 200.
  float scrolled = before + WholePitches(start + Along(cellSize) - ViewLength() - before, pitch);
  scrolled -= WholePitches(scrolled - start, pitch);
  if (listType != eListType::Infinite) {
    // Keeps the scroll between the start and the last full view; an Infinite list has no ends to
    // respect.
    scrolled = std::clamp(scrolled, 0.0f, std::max(ContentLength() - ViewLength(), 0.0f));
  }
  // The offset falls as the list scrolls on, so the change is subtracted.
  SetAnchoredPosition(AnchoredPosition() - (scrolled - before));
  // Stops any fling still under way, which would carry the entry out of view again.
  if (scrollView) scrollView->StopMovement();
}

}  // namespace vellmoor
