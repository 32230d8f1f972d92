/*
 * Turns a short drag on a list button back into a click. The button passes its drag to
 * ChangeDragObject, which makes this view the dragged node and replays DragMayBegin. OnPointer
 * then keeps the pressed node and the start position until the drag ends.
 */
#include "menus/lists/CustomScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace vellmoor {

void CustomScrollView::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  fields("TouchEnableDistance", TouchEnableDistance);
}

void CustomScrollView::ChangeDragObject(PointerEvent& event) {
  event.dragged = &GetNode();
  OnPointer(PointerPhase::DragMayBegin, event);
}

void CustomScrollView::OnPointer(PointerPhase phase, PointerEvent& event) {
  // The base class goes first and unconditionally, so scrolling never depends on the click logic
  // below.
  ScrollView::OnPointer(phase, event);
  if (!CheckValidEvent()) return;
  if (phase == PointerPhase::DragMayBegin) {
    lastSelectedObj = event.pressed;
  } else if (phase == PointerPhase::DragBegin) {
    startPos = event.position;
  } else if (phase == PointerPhase::DragEnd) {
    // A slip of 30 by 40 pixels has length 50 and still counts at the default distance.
    if (Length(event.position - startPos) <= TouchEnableDistance) NotifyClickEvent(event);
    lastSelectedObj = nullptr;
  }
}

void CustomScrollView::NotifyClickEvent(const PointerEvent& event) {
  const Graphic* hit = lastSelectedObj ? EventSystem::Hit(event.position) : nullptr;
  // The hit may be a label or picture inside the button, so the node that handles the press is
  // compared, not the hit itself.
  if (!hit || EventSystem::HandlerOf(&hit->GetNode(), PointerPhase::Down) != lastSelectedObj) return;
  PointerEvent click = event;
  click.pressed = lastSelectedObj;
  click.eligibleForClick = true;
  EventSystem::Send(lastSelectedObj, PointerPhase::Click, click);
}

}  // namespace vellmoor
