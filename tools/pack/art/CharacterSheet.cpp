/*
 * Checks that a character's grid divides into whole cells and describes its animation as YAML
 * text. Values come from the grid's options or the defaults here, and a fault is reported under
 * the grid's heading.
 */
#include "art/CharacterSheet.h"

#include <fmt/format.h>

#include <numeric>

namespace vellmoor::art {
namespace {

constexpr int DefaultWidth = 24;
constexpr int DefaultHeight = 32;
constexpr int DefaultFoot = 12;
constexpr int AllFacings = 4;
constexpr int WalkFrames = 3;
constexpr int DefaultFps = 6;

std::vector<int> ReadSequence(const Grid& grid, int frames) {
  std::vector<int> sequence = grid.Numbers("sequence");
  for (int frame : sequence) {
    if (frame < 0 || frame >= frames) grid.Fail(fmt::format("the sequence names frame {} of {}", frame, frames));
  }
  if (!sequence.empty()) return sequence;
  // The middle frame comes between the outer two, so three pictures make a cycle of four steps.
  if (frames == WalkFrames) return {1, 0, 1, 2};
  sequence.resize(frames);
  std::iota(sequence.begin(), sequence.end(), 0);
  return sequence;
}

}  // namespace

std::string DescribeCharacter(const Grid& grid) {
  grid.AllowOptions({"width", "height", "foot", "facings", "frames", "sequence", "fps"});
  const int width = grid.Number("width", 1, DefaultWidth);
  const int height = grid.Number("height", 1, DefaultHeight);
  const int facings = grid.Number("facings", 1, AllFacings);
  const int frames = grid.Number("frames", 1, WalkFrames);
  // Number checks only the lower bound, so 2, 3 and anything over 4 are refused here.
  if (facings != 1 && facings != AllFacings) grid.Fail("facings must be 1 or 4");
  // The width may be any multiple of one animation, the height must fit exactly: with the
  // defaults, 144 x 128 pixels hold two animations of 72 side by side.
  if (grid.Width() % (width * frames) != 0 || grid.Height() != height * facings) {
    grid.Fail(fmt::format("{} x {} pixels are not {} rows of {} frames of {} x {}", grid.Width(), grid.Height(),
                          facings, frames, width, height));
  }
  // The pivot is a fraction of the cell's height from the bottom: 12 / 32 gives 0.375.
  const double pivotY = static_cast<double>(grid.Number("foot", 0, DefaultFoot)) / height;
  return fmt::format("cell: [{}, {}]\npivot: [0.5, {:.6g}]\nframes: {}\nfacings: {}\nsequence: [{}]\nfps: {}\n", width,
                     height, pivotY, frames, facings, fmt::join(ReadSequence(grid, frames), ", "),
                     grid.Number("fps", 1, DefaultFps));
}

}  // namespace vellmoor::art
