// Bundles numbered PNG pictures into the image packs that the game loads its icons, enemies and backgrounds from.
#pragma once

#include <span>
#include <string>

#include "art/Files.h"

namespace vellmoor::art {

// A picture's file name begins with its number, as in 07-toadstool.png. Picture 0 stands in for every number below
// `count` that has none of its own.

/// A pack with an entry for each number.
std::string PackPictures(std::span<const SourceFile> pictures, int count);

/// A pack whose only entry is a sheet with a square cell for each number, row by row.
std::string PackCells(std::span<const SourceFile> pictures, int count, int cellSize);

}  // namespace vellmoor::art
