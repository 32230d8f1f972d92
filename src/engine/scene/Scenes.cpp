/*
 * Queues scene changes and carries them out one at a time. Load expands the scene's description at
 * once and puts it in the queue; AdvanceLoads serves only the front one, which holds back the rest
 * until its allowActivation is set.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/SceneLibrary.h"

namespace vellmoor {
namespace {

constexpr float kReadyProgress = 0.9f;

std::deque<std::shared_ptr<SceneLoad>> loads;
std::string currentName;

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  try {
    SceneLibrary::Scene(load->name);
    loads.push_back(load);
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    load->failed = true;
  }
  return load;
}

void Scenes::LoadNow(const std::string& name) {
  // Fetched before the old scene goes, so that a bad file throws while that scene still stands.
  SceneLibrary::Scene(name);
  World::DestroyScene();
  // Menus/Title gives Title; without a slash, npos + 1 is 0 and the name stays whole.
  currentName = name.substr(name.find_last_of('/') + 1);
  Add(name);
}

void Scenes::Add(const std::string& name) {
  NodeBuilder builder;
  for (const Value& root : SceneLibrary::Scene(name).items) builder.Add(root, nullptr);
  builder.Finish();
}

const std::string& Scenes::CurrentName() { return currentName; }

void Scenes::AdvanceLoads() {
  if (loads.empty()) return;
  const std::shared_ptr<SceneLoad> load = loads.front();
  load->progress = kReadyProgress;
  if (!load->allowActivation) return;
  loads.pop_front();
  LoadNow(load->name);
  load->progress = 1;
}

void Scenes::Reset() {
  loads.clear();
  currentName.clear();
  SceneLibrary::Reset();
}

}  // namespace vellmoor
