/*
 * Takes components through creation, first frame, per-frame steps and destruction. New ones wait
 * in a list of their own until `RunFirstFrames` merges them into the ordered list that `Run`
 * walks. Dooming only queues a weak reference; `FlushDestroyed` does the work later, in rounds,
 * until destruction steps queue nothing more.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace vellmoor {
namespace {

struct Entry {
  Component* component;
  int order;
};

/// Every created component, in calling order. New ones wait in `newcomers` so that no pass sees its list change.
std::vector<Entry> entries, newcomers;
bool firstFramesOwed = false;
std::vector<Ref<Node>> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

void AdmitNewcomers() {
  if (newcomers.empty()) return;
  entries.insert(entries.end(), newcomers.begin(), newcomers.end());
  newcomers.clear();
  // Being stable, the sort leaves components of equal order in the sequence in which they were
  // created.
  std::ranges::stable_sort(entries, {}, &Entry::order);
}

void CollectTagged(const Node& node, std::string_view tag, std::vector<Node*>& found) {
  for (const auto& child : node.OwnedChildren()) {
    // An inactive node hides its whole branch, including active nodes below it.
    if (!child->IsActiveSelf()) continue;
    if (child->tag == tag) found.push_back(child.get());
    CollectTagged(*child, tag, found);
  }
}

}  // namespace

Node& World::Root() {
  static Node root;
  return root;
}

std::vector<Node*> World::FindTagged(std::string_view tag) {
  std::vector<Node*> found;
  CollectTagged(Root(), tag, found);
  return found;
}

void World::Create(Component& component) {
  if (std::exchange(component.created, true)) return;
  // Listed before `OnCreate`, so that components created by that step come after this one when
  // their orders are equal.
  newcomers.push_back({&component, component.Order()});
  component.OnCreate();
  component.Refresh();
}

void World::OweFirstFrame() { firstFramesOwed = true; }
void World::Doom(Node& node) { doomedNodes.emplace_back(&node); }
void World::Doom(Component& component) { doomedComponents.emplace_back(&component); }

void World::RunFirstFrames() {
  // The flag is taken before the work, so a first frame that becomes owed during this pass is kept
  // for the next call.
  if (!std::exchange(firstFramesOwed, false)) return;
  AdmitNewcomers();
  // Chosen before any of them runs: a panel that hides itself must not keep its children from starting.
  std::vector<Component*> due;
  for (const auto [component, order] : entries)
    if (component->live && !std::exchange(component->started, true)) due.push_back(component);
  for (Component* component : due) component->OnFirstFrame();
}

void World::Run(void (Component::*step)()) {
  // Both flags are read as the walk reaches each component, so one switched off by an earlier
  // component is skipped in this same pass, and one without its first frame yet is passed over.
  for (const auto [component, order] : entries)
    if (component->live && component->started) (component->*step)();
}

void World::FlushDestroyed() {
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    // The queues are emptied before the burial, so whatever a destruction step dooms forms the
    // next round.
    const std::vector<Ref<Node>> nodes = std::exchange(doomedNodes, {});
    Bury(nodes, std::exchange(doomedComponents, {}));
  }
}

void World::Bury(const std::vector<Ref<Node>>& nodes, std::vector<Ref<Component>> components) {
  // Retires a component once and tells whether it did; a reference that already reads as null
  // counts as done. `Expire` comes after `OnDestroy`, so references to the component still work
  // during that step.
  const auto retire = [](Component* component) {
    if (!component || std::exchange(component->destroyed, true)) return false;
    component->StopAllTasks();
    component->Refresh();
    if (component->created) component->OnDestroy();
    component->Expire();
    return true;
  };
  // Components doomed singly must be taken off nodes that live on; those of a doomed node leave
  // together with it.
  std::vector<Component*> alone;
  for (Component* component : components)
    if (retire(component)) alone.push_back(component);
  // A destruction step may still add to a dying branch, or move a part of it to safety.
  for (bool retired = true; std::exchange(retired, false);)
    for (Node* node : nodes)
      for (Component* component : node ? node->GetComponentsInChildren<Component>(true) : std::vector<Component*>())
        if (component->node->IsWithin(*node)) retired |= retire(component);

  // The entries are plain pointers, so they have to go before the nodes let go of the components
  // below.
  const auto isDestroyed = [](const Entry& entry) { return entry.component->destroyed; };
  std::erase_if(entries, isDestroyed);
  std::erase_if(newcomers, isDestroyed);
  for (Component* component : alone)
    std::erase_if(component->node->components, [component](const auto& owned) { return owned.get() == component; });
  for (Node* node : nodes)
    if (node) node->Detach();
}

void World::DestroyScene() {
  // Dooming only queues, so `children` does not change under this loop.
  for (const auto& root : Root().children)
    if (!root->persistent) Doom(*root);
  FlushDestroyed();
}

void World::DestroyEverything() {
  // The first round spares persistent roots, so the scene goes before them; they then lose the
  // flag and fall in the next. Looping also catches roots added by destruction steps.
  while (Root().ChildCount() > 0) {
    DestroyScene();
    for (const auto& root : Root().children) root->persistent = false;
  }
}

}  // namespace vellmoor
