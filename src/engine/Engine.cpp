/*
 * Advances the game frame by frame and keeps the clocks that components read. `Update` evens out
 * the frame time and moves the clocks, then runs input, scene loads, first frames, fixed steps,
 * frame calls, waiting tasks and late calls, in that order. `EndFrame` runs the last waits and
 * clears away destroyed nodes. Much of the state is static, so the constructor sets it afresh and
 * the destructor empties it for the next engine.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/DirectionAnimation.h"
#include "engine/animation/SpriteAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/Cache.h"
#include "engine/core/Random.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/plugins/PluginHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Glyphs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace vellmoor {
namespace {

constexpr double kFixedStep = 1.0 / 60;
// After a stall of two seconds the game moves on by 0.1 s, about six fixed steps at normal speed,
// instead of catching up on 120.
constexpr double kLongestFrame = 0.1;

/// A frame that took nearly a whole number of fixed steps counts as exactly that, so walking never judders.
double Snapped(double seconds) {
  // 0.0175 s is 1.05 steps and becomes exactly one; 0.025 s is 1.5 steps and stays as it is. Times
  // that round to no step are also kept, so very fast frames still add up.
  const double steps = std::round(seconds / kFixedStep);
  const bool isNear = steps >= 1 && std::abs(seconds / kFixedStep - steps) < 0.2;
  return std::clamp(isNear ? steps * kFixedStep : seconds, 0.0, kLongestFrame);
}

void RegisterEngineComponents() {
  ComponentRegistry::Add<Camera, SpriteRenderer, DepthSort, TileMap, DirectionAnimation, SpriteAnimation>();
  ComponentRegistry::Add<Canvas, CanvasScaler, CanvasGroup, Clip, GridLayout, Image, MaskedCover, Text>();
  ComponentRegistry::Add<EventSystem, EventTrigger, Button, Slider, TextInput, ScrollView>();
}

}  // namespace

Engine::Engine(const Settings& settings) {
  // Comes first because it can throw, and nothing shared has been changed by then.
  Resources::RequireFolders(settings.dataFolders);
  Resources::folders = settings.dataFolders;
  SaveFolder::path = settings.saveFolder;
  std::error_code error;
  std::filesystem::create_directories(SaveFolder::path, error);  // A save that then fails says so itself.

  Screen::width = settings.width;
  Screen::height = settings.height;
  Application::deviceLanguage = settings.deviceLanguage;
  Application::debugMenu = settings.debugMenu;
  Application::quitRequested = Application::failed = false;
  Time::game = Time::real = Time::delta = Time::realDelta = 0;
  Time::frame = 0;
  Time::scale = 1;
  Time::syncCount = 1;
  Random::Seed(settings.seed);
  RegisterEngineComponents();
}

Engine::~Engine() {
  // Components go first, while the tasks, scenes and caches that their clean-up may use still
  // stand.
  World::DestroyEverything();
  TaskRunner::Reset();
  Scenes::Reset();
  Input::Reset();
  PluginHost::Reset();
  Caches::ClearAll();
  Glyphs::Clear();
  Visual::isScreenCovered = false;
}

void Engine::Update(double realSeconds) {
  realSeconds = Snapped(realSeconds);
  // A negative scale counts as 0. At 0 the game clock and the fixed steps stand still, but
  // `OnFrame` and `OnLateFrame` still run, with a delta of 0.
  const double gameSeconds = realSeconds * std::max(Time::scale, 0.f);
  ++Time::frame;
  Time::real += realSeconds;
  Time::game += gameSeconds;
  Time::realDelta = static_cast<float>(realSeconds);
  Time::delta = static_cast<float>(gameSeconds);
  fixedBacklog += gameSeconds;

  Input::BeginFrame();
  if (EventSystem* events = EventSystem::Current()) events->Process();
  Scenes::AdvanceLoads();
  World::RunFirstFrames();
  RunFixedSteps();
  World::Run(&Component::OnFrame);
  TaskRunner::RunFrameWaits();
  // Runs a second time so that components made during this frame's calls get their first frame
  // before their first late one.
  World::RunFirstFrames();
  World::Run(&Component::OnLateFrame);
}

void Engine::RunFixedSteps() {
  // Code within a fixed step reads the step's length as `Time::delta`; the frame's own delta is
  // put back afterwards.
  const float frameDelta = std::exchange(Time::delta, Time::kFixedStep);
  // The small tolerance stops rounding errors from pushing a due step into the next frame. What is
  // left over is carried on: 0.04 s gives two steps and leaves about 0.0067 s.
  for (; fixedBacklog > kFixedStep - 1e-9; fixedBacklog -= kFixedStep) World::Run(&Component::OnFixedStep);
  Time::delta = frameDelta;
}

void Engine::EndFrame() {
  // The waits run before the flush, so nodes they destroy are cleared away in the same frame.
  TaskRunner::RunEndOfFrameWaits();
  World::FlushDestroyed();
}

void Engine::Pause() {
  // The flag only keeps repeated calls from reaching the components twice; `Update` does not look
  // at it.
  if (!std::exchange(paused, true)) World::Run(&Component::OnPause);
}

void Engine::Resume() {
  if (std::exchange(paused, false)) World::Run(&Component::OnResume);
}

void Engine::Quit() {
  // The flag is set before the components run, so a `Quit` called from an `OnQuit` does nothing.
  if (!std::exchange(hasQuit, true) && !Application::HasFailed()) World::Run(&Component::OnQuit);
}

}  // namespace vellmoor
