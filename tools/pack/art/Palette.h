// The colours that text grids are drawn in, one symbol each, and how the hour of the day grades them.
#pragma once

#include <map>
#include <optional>

#include "art/Bitmap.h"

namespace vellmoor::art {

enum class Lighting { Noon, Night, Sepia };

/// Read from lines of `symbol name rrggbb[aa] [night rrggbb[aa]]`. A colour with its own night value escapes the
/// moonlight grading, which is how windows and lamps stay lit. The symbol `.` is always transparent.
class Palette {
 public:
  explicit Palette(const SourceFile& file);

  bool Has(char symbol) const { return entries.contains(symbol); }
  Rgba Colour(char symbol, Lighting lighting) const;

 private:
  struct Entry {
    Rgba noon;
    std::optional<Rgba> night;
  };

  void ReadEntry(const std::string& line, const std::string& place);

  std::map<char, Entry> entries{{'.', {}}};
};

}  // namespace vellmoor::art
