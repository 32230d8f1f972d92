/*
 * Parks nodes under this one by name and later hands their children to the same-named parents; the
 * emptied nodes stay until AllDataClear.
 */
#include "field/scene/SceneChangeDataHold.h"

namespace vellmoor {

void SceneChangeDataHold::DataHold(Node& object) {
  // Read before the node is moved and put to sleep, after which it would be false.
  HoldDic[object.name] = object.IsActiveInHierarchy();
  object.SetParent(&GetNode());
  object.SetActive(false);
}

Node* SceneChangeDataHold::GetChild(const Node& object) const {
  return HoldDic.contains(object.name) ? GetNode().Find(object.name) : nullptr;
}

void SceneChangeDataHold::ChangeChildParent(Node& parent) {
  Node* parked = GetChild(parent);
  if (!parked) return;
  parked->SetActive(HoldDic[parent.name]);
  for (Node* child : parked->Children()) child->SetParent(&parent);
}

void SceneChangeDataHold::AllDataClear() {
  for (Node* child : GetNode().Children()) child->Destroy();
  HoldDic.clear();
}

}  // namespace vellmoor
