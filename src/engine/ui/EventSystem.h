// Turns the first touch into pointer events for the interface.
//
// Down, up and click go to the nearest node at or above the touched graphic that handles them; enter and exit go to
// all of those nodes. A touch that moves more than a few pixels becomes a drag of the nearest node that handles drags,
// and is no click any more if that is another node than the pressed one.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace vellmoor {

class Graphic;

enum class PointerPhase { Enter, Exit, Down, Up, Click, DragMayBegin, DragBegin, Drag, DragEnd };

struct PointerEvent {
  /// Screen pixels from the bottom left.
  Vec2 position, pressPosition, delta;
  /// The node that took the press, if any.
  Ref<Node> pressed;
  /// The node that will get the drag. A `DragMayBegin` handler may hand the drag to another by changing it.
  Ref<Node> dragged;
  bool dragging = false;
  bool eligibleForClick = false;
};

/// Inherited, beside `Component`, by whatever answers pointer events.
class PointerHandler {
 public:
  virtual bool Handles(PointerPhase phase) const = 0;
  virtual void OnPointer(PointerPhase phase, PointerEvent& event) = 0;

 protected:
  ~PointerHandler() = default;
};

/// Without an enabled one on an active node, the interface gets no input.
class EventSystem : public Component {
 public:
  /// Null when none is enabled.
  static EventSystem* Current();
  /// The top-most graphic that takes a touch at this screen position.
  static Graphic* Hit(Vec2 position);
  /// The nearest node, from `node` upward, with an enabled handler of the phase.
  static Node* HandlerOf(Node* node, PointerPhase phase);
  /// Gives the event to the node's own handlers of the phase.
  static void Send(Node* node, PointerPhase phase, PointerEvent& event);

  /// The node that the last touch pressed, if any.
  Node* Selected() const { return selected; }
  /// The engine calls this in the input phase.
  void Process();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Pixels that a touch may move before it is a drag.
  float dragThreshold = 10;

 private:
  void Press(Node* hit);
  void Move();
  void Release(Node* hit);
  void Hover(Node* hit);

  PointerEvent pointer;
  bool isDown = false;
  Ref<Node> selected;
  std::vector<Ref<Node>> hovered;
};

/// Lets code listen to its node's pointer events. It handles only the phases that have listeners.
class EventTrigger : public Component, public PointerHandler {
 public:
  void Add(PointerPhase phase, std::function<void(PointerEvent&)> listener);

  /// A `DragMayBegin` listener is told of every press on the node, without the trigger taking the drag.
  bool Handles(PointerPhase phase) const override;
  void OnPointer(PointerPhase phase, PointerEvent& event) override;

 private:
  std::vector<std::pair<PointerPhase, std::function<void(PointerEvent&)>>> listeners;
};

}  // namespace vellmoor
