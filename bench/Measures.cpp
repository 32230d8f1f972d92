/*
 * Reads the wall and processor clocks around drawn frames, reduces the readings to medians, and
 * gathers finished figures as rows of text. The window, the rows and the floor's peak are shared
 * by the whole process, so each benchmark draws in the same window and adds to the same table.
 * Rows stay in memory until Report::Print writes them in the order they were added.
 */
#include "Measures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

#include "engine/render/Visual.h"

namespace vellmoor {
namespace {

constexpr double kMegabyte = 1024 * 1024;

std::vector<std::string> rows;
// Zero stands for not yet measured, so just the first Floor::Measure writes it.
double floorPeak = 0;

double Milliseconds(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

Cost Cost::Now() { return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)}; }

Cost Median(std::vector<Cost> costs) {
  // Each clock gets its own median, so wall and cpu may come from different frames. Of four costs
  // it picks index 2, the upper of the middle two.
  const auto medianOf = [&costs](double Cost::*clock) {
    const auto middle = costs.begin() + costs.size() / 2;
    std::ranges::nth_element(costs, middle, {}, clock);
    return *middle.*clock;
  };
  // An empty list has no middle element to read, so it gives zeros.
  return costs.empty() ? Cost() : Cost{medianOf(&Cost::wall), medianOf(&Cost::cpu)};
}

Cost Floor::Measure() {
  constexpr int kFrames = 300;
  Bitmap picture(BenchWindow().Width(), BenchWindow().Height());
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = i % 4 == 3 ? 255 : i / 7;
  // Taken from the picture before the move below gives its pixels away.
  const Rect screen = Rect::Between({}, Vec2(picture.width, picture.height));
  Texture texture(std::move(picture), Filter::Nearest);
  DrawList list;
  list.Begin({}, screen);
  list.Add(&texture, screen, screen, {}, Color::White());

  std::vector<Cost> frames;
  for (int i = 0; i < kFrames; ++i) {
    list.background.r = i % 2;  // A frame that differs everywhere goes straight to the window, with no copy between.
    const Cost start = Cost::Now();
    Show(list);
    frames.push_back(Cost::Now() - start);
  }
  // Read after the frames, so that the window and the texture are counted. The qualifier is needed
  // because Floor's own PeakMegabytes hides the free function.
  if (floorPeak == 0) floorPeak = vellmoor::PeakMegabytes();
  return Median(frames);
}

double Floor::PeakMegabytes() { return floorPeak; }

Window& BenchWindow() {
  static Window window({.title = "Vellmoor benchmarks", .verticalSync = false});
  return window;
}

void Show(const DrawList& list) {
  BenchWindow().GetRenderer().Draw(list);
  BenchWindow().GetRenderer().Present();
}

Cost DrawFrame() {
  static DrawList list;
  const Cost start = Cost::Now();
  Visual::DrawAll(list);
  Show(list);
  return Cost::Now() - start;
}

double PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in kilobytes: 204800 becomes 200 MB.
  return usage.ru_maxrss * 1024.0 / kMegabyte;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both are
  // needed.
  return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

void Report::Add(std::string what, double figure, double target, std::string unit, std::string detail) {
  rows.push_back(fmt::format("{:<46}{:>7.3f} {:<8} at most {:<5} {:<7}{}", what, figure, unit, target,
                             figure <= target ? "met" : "MISSED", detail));
}

void Report::Print() {
  for (const std::string& row : rows) fmt::print("{}\n", row);
}

}  // namespace vellmoor
