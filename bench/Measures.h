// What the benchmarks share: one window, the clocks, and the table of figures beside their targets.
#pragma once

#include <string>
#include <vector>

#include "engine/sdl/Window.h"

namespace vellmoor {

/// A span of time in milliseconds, by the wall clock and by the processor time of all the program's threads.
struct Cost {
  static Cost Now();
  Cost operator-(Cost other) const { return {wall - other.wall, cpu - other.cpu}; }
  Cost operator+(Cost other) const { return {wall + other.wall, cpu + other.cpu}; }

  double wall = 0, cpu = 0;
};

Cost Median(std::vector<Cost> costs);

/// The bare loop that everything is compared with: clear, copy one full-screen texture, present.
struct Floor {
  /// Measured afresh, so that a figure and its floor see the machine in the same mood.
  static Cost Measure();
  /// The program's peak when the floor was first measured, before any game ran.
  static double PeakMegabytes();
};

/// 1334 × 750, without vertical sync.
Window& BenchWindow();
void Show(const DrawList& list);
/// Builds the present frame's list and shows it.
Cost DrawFrame();

double PeakMegabytes();
double HeapMegabytes();

class Report {
 public:
  static void Add(std::string what, double figure, double target, std::string unit, std::string detail = "");
  static void Print();
};

}  // namespace vellmoor
