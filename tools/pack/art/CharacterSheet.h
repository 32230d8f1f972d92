// Describes a character's grid to the game's directional animation.
#pragma once

#include <string>

#include "art/Grid.h"

namespace vellmoor::art {

/// The YAML that goes beside the grid's picture. The grid's options, whose defaults suit someone who walks:
///   width, height  the size of a cell (24, 32)
///   foot           pixels from a cell's bottom edge up to the centre of the chip it stands on (12)
///   facings        4 rows of cells (down, left, right, up) or 1 (4)
///   frames         columns of one animation; the grid may hold several animations side by side (3)
///   sequence, fps  the order in which frames are shown (1,0,1,2 for three frames, else each in turn) and how fast (6)
std::string DescribeCharacter(const Grid& grid);

}  // namespace vellmoor::art
