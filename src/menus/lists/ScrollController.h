// The scrolling list: a grid of copies of one node, of which a long list keeps only a small pool alive.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"

namespace vellmoor {

class ButtonAnimation;
class ScrollView;

/// Sits on the content node of a scroll view. A subclass says how many entries there are and fills a node for one.
class ScrollController : public Component {
 public:
  enum class eListType {
    Infinite,       ///< Recycles without ends.
    Limit,          ///< One node an entry.
    LimitInfinite,  ///< A pool of nodes serves `limitInfiniteNodeLength` entries.
  };
  enum class eScrollDirection { Vertical, Horizontal };
  /// Carries an entry's index and the node that is to show it.
  using OnItemPositionChange = Signal<int, Node*>;

  /// What `id` means is the subclass's business. Does nothing before the first frame, or while a list exists.
  void CreateList(int id);
  void RemoveList();
  /// The first node, by name, whose button is interactable; null when there is none.
  Node* GetStartNodeObject() const;
  /// The button of the live node with this select number; null when there is none.
  ButtonAnimation* FindButton(int selectNumber) const;
  /// Keys are in use, and this list's buttons are the current focus group.
  bool HasKeyFocus() const;
  /// Moves the key focus to the entry with this select number.
  void FocusEntry(int selectNumber);
  /// Makes a drag that starts on a list button scroll the list.
  void SetDragEvent(ButtonAnimation& button) const;
  void SetScrollSpeed(float speed);

  /// The distance from one row to the next along the scroll axis, and from one cell to the next across it.
  float NodeScale() const { return Along(cellSize + spacing); }
  float NodeScaleReverse() const { return Across(cellSize + spacing); }
  /// The scroll position as one number, which falls toward the end of the list.
  float AnchoredPosition() const { return Along(ScrollPosition()); }
  void SetAnchoredPosition(float position);
  /// Writes `position` straight onto the content's coordinate along the axis, without the padding and the turn of sign
  /// that `AnchoredPosition` reads with.
  void SetContentPosition(float position);
  float AnchoredPositionReverse() const { return Across(ScrollPosition()); }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override { IsStart = true; }
  void OnFrame() override;

  eListType listType = eListType::Limit;
  /// Its root must be a list button.
  Template node;
  /// The pool of a long list. It needs three rows more than the view shows.
  int nodeLength = 10;
  int limitInfiniteNodeLength = 100;
  /// Cells across the scroll axis.
  int rowCount = 1;
  eScrollDirection scrollDirection = eScrollDirection::Horizontal;
  /// Recycling stops this many pitches past the start, and before the end.
  float limitScrollUpRate = 0.5f, limitScrollDownRate = 0.5f;
  Insets padding;
  Vec2 cellSize, spacing;
  Alignment childAlignment = Alignment::UpperLeft;
  /// A recycled node must show another entry.
  OnItemPositionChange onUpdateItem;

  /// The live nodes in display order; the first shows entry `CurrentItemNo`.
  std::deque<Ref<Node>> NodeList;
  int CurrentItemNo = 0;
  int CreateLength = 0;
  /// The select number of the highlighted entry, or -1.
  int NowSelectID = -1;
  bool IsStart = false;
  bool IsCreateList = false;

 protected:
  /// Sets `CreateLength` and `listType`, and `limitInfiniteNodeLength` where that applies.
  virtual void SetNodeCreateLength(int /*id*/) {}
  virtual void SetNodeUnique(int /*index*/, Node& /*entry*/) {}

  /// Sets the three fields above for `count` entries, recycling only if they outnumber the pool.
  void SetEntryCount(int count);
  /// Gives a node's button its numbers, its share of the highlight and the drag hand-over.
  void BindButton(Node& entry, int index, int selectNumber);
  virtual void Highlight(ButtonAnimation& button);

 private:
  bool IsVertical() const { return scrollDirection == eScrollDirection::Vertical; }
  float Along(Vec2 v) const { return IsVertical() ? v.y : v.x; }
  float Across(Vec2 v) const { return IsVertical() ? v.x : v.y; }
  Vec2 ScrollPosition() const;
  float ViewLength() const;
  float ContentLength() const { return Along(GetNode().Size()); }

  void SetUpScrollView();
  void ArrangeNodes();
  void SizeContent();
  void ApplyMovement();
  void UpdateNode(int index, Node& entry);
  bool CheckListType();

  void Recycle();
  void RecycleForward();
  void RecycleBackward();
  Vec2 RecycleShift(int cell) const;
  void Reuse(int index, Node& entry);

  int ReadKeyStep() const;
  void HardKeyStep();
  void BringIntoView(int index);

  float scrollSpeed = 0.135f;
  Ref<ScrollView> scrollView;
  eListType UserSettingListType = eListType::Limit;
  /// The scroll position at which the pool was last aligned.
  float PrevFramePosition = 0;
  int PrevNodeLength = -1;
  /// Where the first list started; later ones start there too.
  Vec2 InitAnchoredPosition;
  bool IsInitCreateLis = true;
};

}  // namespace vellmoor
