/*
 * Parses text into grids, gives typed access to their options and paints them as bitmaps.
 * ReadGrids goes line by line: a heading opens a grid, and the rows after it join that grid until
 * the next heading. Options stay text until Numbers or Number reads them, so a malformed value is
 * reported only when it is asked for.
 */
#include "art/Grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace vellmoor::art {
namespace {

Grid ReadHeading(const std::string& line, const std::string& place) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  if (!word.ends_with(']')) throw ArtError(place, "expected a heading of the form [name]");
  // For "[oak]" this takes three characters from index 1, "oak". Words end at white space, so a
  // name cannot contain any.
  Grid grid{word.substr(1, word.size() - 2), place, {}, {}};
  while (words >> word) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) grid.Fail(fmt::format("expected key=value, not '{}'", word));
    // The split is at the first equals sign, and a key given twice keeps its last value.
    grid.options[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return grid;
}

void AddRow(Grid& grid, std::string row, const std::string& place, const Palette& palette) {
  // Spaces go before anything is counted: "ab cd" is four pixels.
  std::erase(row, ' ');
  for (char symbol : row) {
    if (!palette.Has(symbol)) throw ArtError(place, fmt::format("'{}' is not in the palette", symbol));
  }
  // The first row sets the width for all that follow.
  if (!grid.rows.empty() && std::ssize(row) != grid.Width()) {
    throw ArtError(place, fmt::format("this row has {} pixels, the first has {}", row.size(), grid.Width()));
  }
  grid.rows.push_back(std::move(row));
}

}  // namespace

Bitmap Grid::Paint(const Palette& palette, Lighting lighting) const {
  Bitmap bitmap(Width(), Height());
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) bitmap.At(x, y) = palette.Colour(rows[y][x], lighting);
  }
  return bitmap;
}

void Grid::AllowOptions(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : options) {
    if (std::ranges::find(known, key) == known.end()) Fail(fmt::format("there is no option '{}'", key));
  }
}

std::string Grid::Text(const std::string& key) const {
  const auto found = options.find(key);
  return found == options.end() ? std::string() : found->second;
}

std::vector<int> Grid::Numbers(const std::string& key) const {
  std::vector<int> numbers;
  std::istringstream list(Text(key));
  for (std::string word; std::getline(list, word, ',');) {
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, numbers.emplace_back());
    // Parsing stops at the first character that does not fit, so the whole word must have been
    // used: "12px" fails, and so does the gap in "1,,2".
    if (error != std::errc() || end != last) Fail(fmt::format("'{}' in '{}' is not a whole number", word, key));
  }
  return numbers;
}

int Grid::Number(const std::string& key, int least, std::optional<int> fallback) const {
  const std::vector<int> numbers = Numbers(key);
  // The fallback is not held to `least`, so a caller can use a lower value to mean that the option
  // was not given.
  if (numbers.empty() && fallback) return *fallback;
  if (numbers.size() != 1 || numbers[0] < least) Fail(fmt::format("'{}' must be a number from {} up", key, least));
  return numbers[0];
}

void Grid::Fail(const std::string& problem) const { throw ArtError(place, fmt::format("[{}] {}", name, problem)); }

std::vector<Grid> ReadGrids(const SourceFile& file, const Palette& palette) {
  std::vector<Grid> grids;
  std::istringstream lines(file.bytes);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Only a `#` in the first column makes a comment; after a space it is read as a pixel.
    if (line.find_first_not_of(' ') == std::string::npos || line.starts_with('#')) continue;
    const std::string place = fmt::format("{}:{}", file.name, number);
    if (line.starts_with('[')) {
      grids.push_back(ReadHeading(line, place));
    } else if (grids.empty()) {
      throw ArtError(place, "pixels must follow a heading of the form [name]");
    } else {
      AddRow(grids.back(), line, place, palette);
    }
  }
  // Width reads the first row, so no grid may leave here without one.
  for (const Grid& grid : grids) {
    if (grid.rows.empty()) grid.Fail("there are no pixels under this heading");
  }
  return grids;
}

}  // namespace vellmoor::art
