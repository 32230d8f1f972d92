/*
 * Turns the first touch into pointer phases for the nodes under it. Each frame `Process` finds the
 * topmost graphic and passes its node to `Press`, `Release`, or `Hover` and `Move`; a phase goes
 * to the nearest node, from there upward, that has a handler for it. `pointer` and `isDown` carry
 * the state from press to release. Listeners may disable the system in the middle of this, so the
 * state is changed before some calls and checked again after others.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace vellmoor {
namespace {

std::vector<EventSystem*> enabledSystems;

std::vector<PointerHandler*> HandlersOn(const Node& node, PointerPhase phase) {
  std::vector<PointerHandler*> handlers;
  for (const auto& component : node.Components()) {
    auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component.get()) : nullptr;
    if (handler && handler->Handles(phase)) handlers.push_back(handler);
  }
  return handlers;
}

}  // namespace

// With several systems enabled, the one that was enabled first is current.
EventSystem* EventSystem::Current() { return enabledSystems.empty() ? nullptr : enabledSystems.front(); }

Graphic* EventSystem::Hit(Vec2 position) {
  Graphic* top = nullptr;
  Layer topLayer;
  Visual::VisitAll([&](Visual& visual, const Placement& placement) {
    if (!placement.blocksTouches || !placement.clip.Contains(position)) return;
    // On equal layers the visual visited later wins.
    if (top && placement.layer.IsBelow(topLayer)) return;
    // Tested in the visual's own coordinates, so the rectangle also fits when its node is scaled
    // or turned.
    if (!placement.rect.Contains(placement.toScreen.Inverse()(position))) return;
    if (auto* graphic = dynamic_cast<Graphic*>(&visual); graphic && graphic->takesTouches) {
      top = graphic;
      topLayer = placement.layer;
    }
  });
  return top;
}

Node* EventSystem::HandlerOf(Node* node, PointerPhase phase) {
  while (node && HandlersOn(*node, phase).empty()) node = node->Parent();
  return node;
}

void EventSystem::Send(Node* node, PointerPhase phase, PointerEvent& event) {
  if (!node) return;
  for (PointerHandler* handler : HandlersOn(*node, phase)) handler->OnPointer(phase, event);
}

void EventSystem::Process() {
  const auto touches = Input::Touches();
  if (touches.empty()) return;
  const Touch& touch = touches.front();
  // A touch that began before this system saw it is ignored until a new one begins.
  if (touch.phase != TouchPhase::Began && !isDown) return;

  Graphic* graphic = Hit(touch.position);
  Node* hit = graphic ? &graphic->GetNode() : nullptr;
  // Must come before the position is overwritten. A new touch has no earlier position, so its
  // delta is zero.
  pointer.delta = touch.phase == TouchPhase::Began ? Vec2() : touch.position - pointer.position;
  pointer.position = touch.position;
  switch (touch.phase) {
    case TouchPhase::Began: return Press(hit);
    case TouchPhase::Ended: return Release(hit);
    // No node counts as hit, so whatever was pressed gets Up but no Click.
    case TouchPhase::Canceled: return Release(nullptr);
    case TouchPhase::Moved:
    // Hovering is also updated for a resting finger, since nodes may move under it; `Move` then
    // stops at the zero delta.
    case TouchPhase::Stationary: Hover(hit); return Move();
  }
}

void EventSystem::Press(Node* hit) {
  isDown = true;
  pointer = {.position = pointer.position, .pressPosition = pointer.position, .eligibleForClick = true};
  Hover(hit);
  if (!isDown) return;  // A listener has turned the input off, which ended the touch.
  Node* pressed = HandlerOf(hit, PointerPhase::Down);
  // A node that handles only clicks is remembered for the release, but is sent no Down.
  selected = pointer.pressed = pressed ? pressed : HandlerOf(hit, PointerPhase::Click);
  Send(pressed, PointerPhase::Down, pointer);

  Node* dragged = HandlerOf(hit, PointerPhase::Drag);
  pointer.dragged = dragged;
  Send(dragged, PointerPhase::DragMayBegin, pointer);
  // If one node is both pressed and dragged, it hears this phase only once.
  if (pointer.pressed != dragged) Send(pointer.pressed, PointerPhase::DragMayBegin, pointer);
}

void EventSystem::Move() {
  if (!isDown || !pointer.dragged || pointer.delta == Vec2()) return;
  if (!pointer.dragging) {
    // Movement below the threshold still counts as a press; a distance equal to it starts the
    // drag.
    if (Length(pointer.position - pointer.pressPosition) < dragThreshold) return;
    pointer.dragging = true;
    Send(pointer.dragged, PointerPhase::DragBegin, pointer);
    // Dragging a list by a button inside it releases the button and gives up the click. If both
    // are the same node, the click stays possible.
    if (pointer.pressed.Get() != pointer.dragged.Get()) {
      pointer.eligibleForClick = false;
      // Emptied so that `Release` does not send a second Up.
      Send(std::exchange(pointer.pressed, nullptr), PointerPhase::Up, pointer);
    }
  }
  Send(pointer.dragged, PointerPhase::Drag, pointer);
}

void EventSystem::Release(Node* hit) {
  // Cleared first, so that a listener that disables the system here does not start a second
  // release through `OnDisable`.
  isDown = false;
  Send(pointer.pressed, PointerPhase::Up, pointer);
  // The finger must still be over the same click handler. A child that handles Down but not Click
  // therefore keeps the click from its parent.
  if (pointer.eligibleForClick && pointer.pressed == HandlerOf(hit, PointerPhase::Click))
    Send(pointer.pressed, PointerPhase::Click, pointer);
  if (pointer.dragging) Send(pointer.dragged, PointerPhase::DragEnd, pointer);
  Hover(nullptr);
}

// Compares the chain from the hit node to the root with the last one. Going from one child to its
// sibling sends Exit to the first and Enter to the second, while their common parents hear
// nothing. `hovered` is replaced before anything is sent, so a nested call from a listener
// compares with the new chain.
void EventSystem::Hover(Node* hit) {
  std::vector<Ref<Node>> now;
  for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
  const std::vector<Ref<Node>> before = std::exchange(hovered, now);
  for (Node* node : before)
    if (std::ranges::count(now, node, &Ref<Node>::Get) == 0) Send(node, PointerPhase::Exit, pointer);
  for (Node* node : now)
    if (std::ranges::count(before, node, &Ref<Node>::Get) == 0) Send(node, PointerPhase::Enter, pointer);
}

void EventSystem::Describe(Fields& fields) { fields("dragThreshold", dragThreshold); }

void EventSystem::OnEnable() { enabledSystems.push_back(this); }

void EventSystem::OnDisable() {
  // Removed before the release, so listeners called by it no longer find this system as the
  // current one.
  std::erase(enabledSystems, this);
  // Nothing may stay pressed, grown or dragged while input is off.
  if (isDown) Release(nullptr);
}

void EventTrigger::Add(PointerPhase phase, std::function<void(PointerEvent&)> listener) {
  listeners.emplace_back(phase, std::move(listener));
}

bool EventTrigger::Handles(PointerPhase phase) const {
  // Claims only phases that have a listener; claiming others would keep them from the nodes above.
  return std::ranges::any_of(listeners, [phase](const auto& entry) { return entry.first == phase; });
}

void EventTrigger::OnPointer(PointerPhase phase, PointerEvent& event) {
  // Runs over a copy, so a listener may add others; those are first called with the next event.
  for (const auto& [wanted, listener] : std::vector(listeners))
    if (wanted == phase) listener(event);
}

}  // namespace vellmoor
