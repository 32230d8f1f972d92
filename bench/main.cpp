/*
 * Measures the floor before the benchmarks run, so that its peak memory is taken ahead of any
 * game, and prints it with the collected table after them.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "Measures.h"

int main(int argc, char** argv) {
  using namespace vellmoor;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  // Must come before SDL starts its audio, so that no real sound device is needed.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  try {
    const Cost floor = Floor::Measure();
    benchmark::RunSpecifiedBenchmarks();
    fmt::print("\nThe floor: {:.2f} ms a frame ({:.2f} ms of processor time), {:.0f} MB.\n", floor.wall, floor.cpu,
               Floor::PeakMegabytes());
    Report::Print();
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "vellmoor-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
