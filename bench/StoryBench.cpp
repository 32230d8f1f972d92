// Frames and memory over the whole story, and over every page of the menu.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "Measures.h"
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/render/Visual.h"
#include "engine/scene/Scenes.h"
#include "engine/sdl/Folders.h"
#include "framework/scene/LoadingManager.h"
#include "framework/ui/UIManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor {
namespace {

/// Times a driver's frames outside the loading overlay, by the place that they show.
class FrameLog {
 public:
  // Both lists grow together, one entry in each for every sampled frame.
  struct Place {
    std::vector<Cost> updates, wholeFrames;
  };
  struct Frame {
    double cpu = 0;
    std::string where;
  };

  // May be called several times: places and costliest carry over from one play to the next, while
  // the driver lives for a single play. The update's cost is fixed before Record begins, so the
  // drawing that Record does is not charged to the update.
  void Play(Driver::Options options, const std::string& play) {
    Driver driver(std::move(options));
    driver.beforeFrame = [this] { start = Cost::Now(); };
    driver.afterFrame = [this] { Record(Cost::Now() - start); };
    StartGame();
    driver.RunFile(ProgramFolder() / "plays" / play);
  }

  /// The place in that scene whose median frame is the longest.
  std::pair<std::string, double> Busiest(const std::string& scene, std::vector<Cost> Place::*frames) const {
    // Places with fewer than ten samples are passed over, as a few odd frames would decide their
    // median. If none qualifies, the result is an empty name and 0.
    constexpr std::size_t kFewestFrames = 10;
    std::pair<std::string, double> busiest;
    for (const auto& [name, place] : places) {
      const double median = Median(place.*frames).wall;
      if (name.starts_with(scene) && (place.*frames).size() >= kFewestFrames && median > busiest.second)
        busiest = {name, median};
    }
    return busiest;
  }

  // Starts at a cpu of 0, so the first frame that is logged with any processor time replaces it.
  Frame costliest;

 private:
  /// To show every frame would take half an hour. The list is built for all; shown are regular runs of frames, whose
  /// ends are the samples, and each frame that has a picture or a glyph to upload. The others are charged what the
  /// last sample cost.
  static constexpr int kRunEvery = 60, kRunLength = 6, kSamplesARun = 3;

  // The name is the key under which samples are pooled, so it decides what counts as one place.
  // Outside the menu the map number splits a scene; in the menu the active pages do, and several
  // active at once make a place of their own.
  static std::string PlaceName() {
    std::string name = Scenes::CurrentName();
    if (name != "MenuScene")
      return name + (OriginalGameData::Find() ? fmt::format(" map {}", OriginalGameData::Find()->UserMapID()) : "");
    for (const eUIKind page : {eUIKind::Canvas_Menu_Recovary, eUIKind::Canvas_Menu_Status, eUIKind::Canvas_Menu_Equip,
                               eUIKind::Canvas_Menu_Config, eUIKind::Canvas_HelpPage})
      if (UIManager::Instance()->IsUIActive(page)) name += fmt::format(" {}", EnumName(page));
    return name;
  }

  // Builds the list, shows it or charges an estimate, and then logs the sum. It runs for covered
  // frames too, so those still refresh usualShowing before the early return.
  void Record(Cost update) {
    const Cost listStart = Cost::Now();
    Visual::DrawAll(list);
    const Cost listing = Cost::Now() - listStart;
    const bool isInRun = Time::Frame() % kRunEvery < kRunLength;
    // Remainders 0 to 5 are shown and 3 to 5 are samples. Frame 122 leaves 2 and is only shown;
    // frame 125 leaves 5 and is also a sample.
    const bool isSample = isInRun && Time::Frame() % kRunEvery >= kRunLength - kSamplesARun;
    const bool uploads =
        std::ranges::any_of(list.commands, [](const auto& c) { return c.texture && !c.texture->waiting.empty(); });
    // Until a sample has set usualShowing it is zero, so earlier frames that are not shown are
    // charged nothing for showing.
    Cost showing = usualShowing;
    if (isInRun || uploads) {
      const Cost showStart = Cost::Now();
      Show(list);
      showing = Cost::Now() - showStart;
      // A frame with uploads pays its own cost but is kept out of the estimate, which is charged
      // to frames that have nothing to upload.
      if (isSample && !uploads) usualShowing = showing;
    }

    const LoadingManager* overlay = LoadingManager::Find();
    // The exchange hands back the previous frame's state, so the first frame after the overlay
    // lifts is skipped as well. Having no LoadingManager counts as covered.
    const bool wasCovered = std::exchange(isCovered, !overlay || overlay->IsNowLoading);
    if (isCovered || wasCovered || Scenes::CurrentName() == "LogoScene") return;
    const Cost whole = update + listing + showing;
    const std::string name = PlaceName();
    // Medians take sampled frames alone, whose showing was measured. The search for the costliest
    // frame below also takes frames with an estimated showing.
    if (isSample) places[name].updates.push_back(update);
    if (isSample) places[name].wholeFrames.push_back(whole);
    if (whole.cpu > costliest.cpu)
      costliest = {whole.cpu, fmt::format("{}, frame {}: {:.1f} + {:.1f} + {:.1f} ms to update, list and show", name,
                                          Time::Frame(), update.cpu, listing.cpu, showing.cpu)};
  }

  std::map<std::string, Place> places;
  DrawList list;
  Cost start, usualShowing;
  // Starts covered, so the very first frame is left out.
  bool isCovered = true;
};

void WholeStory(benchmark::State& state) {
  FrameLog log;
  const Cost floorBefore = Floor::Measure();
  for (auto _ : state) {
    log.Play({.game = "outfitted"}, "menu-touch.play");
    log.Play({}, "full-game.play");
  }
  // Read before the second floor measurement, so that its texture cannot add to the peak.
  Report::Add("Peak memory above the floor's", PeakMegabytes() - Floor::PeakMegabytes(), 60, "MB");
  const Cost floorAfter = Floor::Measure();
  // The lower floor of the two, clock by clock, gives the stricter ratios: with 2 ms before and
  // 2.5 ms after, a 5 ms frame counts as 2.5 floors.
  const Cost floor{std::min(floorBefore.wall, floorAfter.wall), std::min(floorBefore.cpu, floorAfter.cpu)};

  for (const std::string scene : {"Field", "Battle", "Menu"}) {
    const auto [where, whole] = log.Busiest(scene, &FrameLog::Place::wholeFrames);
    Report::Add(scene + ": median frame, busiest place", whole / floor.wall, 3, "x floor", where);
    const auto [whereUndrawn, update] = log.Busiest(scene, &FrameLog::Place::updates);
    Report::Add(scene + ": the same without drawing", update / floor.wall, 0.1, "x floor", whereUndrawn);
  }
  Report::Add("Costliest frame outside the overlay, by CPU", log.costliest.cpu / floor.cpu, 8, "x floor",
              log.costliest.where);
}
BENCHMARK(WholeStory)->Iterations(1)->Unit(benchmark::kSecond);

void Endurance(benchmark::State& state) {
  constexpr int kWarmUp = 10, kRounds = 200;
  Driver driver({.game = "arena"});
  // Drawing one frame in a hundred keeps the renderer in the test without slowing the rounds much.
  driver.afterFrame = [] {
    if (Time::Frame() % 100 == 0) DrawFrame();
  };
  StartGame();
  driver.Run("include parts/enter-arena.play");
  const auto play = [&driver](int rounds) {
    for (int i = 0; i < rounds; ++i) {
      driver.Run("include parts/arena-round.play");
      // The log would otherwise grow with every round and count as growth of the game.
      driver.log.entries.clear();
    }
    return HeapMegabytes();
  };
  // The warm-up puts what is allocated once into the baseline. What then remains is growth per
  // round, and 1 MB over 200 rounds allows about 5 KB for each.
  const double before = play(kWarmUp);
  for (auto _ : state) Report::Add("Growth over 200 battles, menus and map changes", play(kRounds) - before, 1, "MB");
}
BENCHMARK(Endurance)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vellmoor
