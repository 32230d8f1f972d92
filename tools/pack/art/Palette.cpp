/*
 * Reads a palette into a map from symbol to colour, and works out the colour for a lighting each
 * time it is asked. Only the colours from the file are stored; graded ones are computed from the
 * noon value. Colour throws std::out_of_range for an unknown symbol, so callers ask Has first, as
 * the grid reader does for each pixel.
 */
#include "art/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace vellmoor::art {
namespace {

/// One channel of a grading: a mix of the channel itself and the colour's brightness, over a floor.
struct ChannelGrade {
  // The first two are factors, while the floor is added on the scale of 0 to 255.
  float own, brightness, floor;
};

struct Grade {
  ChannelGrade r, g, b;
};

// Black becomes (4, 8, 32), the three floors.
constexpr Grade Moonlight{{0.36f, 0.16f, 4}, {0.40f, 0.20f, 8}, {0.42f, 0.30f, 32}};
// White becomes (255, 232, 179); its red would reach 269.5, which is why Graded caps each channel
// before the cast.
constexpr Grade OldPaper{{0.14f, 0.76f, 40}, {0.14f, 0.70f, 18}, {0.14f, 0.54f, 6}};

Rgba Graded(Rgba colour, const Grade& grade) {
  // The weights add up to 1, so a grey's brightness is its own value.
  const float brightness = 0.30f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
  const auto mix = [brightness](std::uint8_t own, const ChannelGrade& channel) {
    return static_cast<std::uint8_t>(
        std::min(255.0f, channel.own * own + channel.brightness * brightness + channel.floor));
  };
  return {mix(colour.r, grade.r), mix(colour.g, grade.g), mix(colour.b, grade.b), colour.a};
}

Rgba ParseColour(const std::string& text, const std::string& place) {
  const bool hasAlpha = text.size() == 8;
  // Capital letters are refused. After this check stoi meets only pairs of hexadecimal digits and
  // cannot throw.
  if ((text.size() != 6 && !hasAlpha) || text.find_first_not_of("0123456789abcdef") != std::string::npos) {
    throw ArtError(place, fmt::format("'{}' is not a colour of the form rrggbb or rrggbbaa", text));
  }
  const auto channel = [&text](int index) {
    return static_cast<std::uint8_t>(std::stoi(text.substr(2 * index, 2), nullptr, 16));
  };
  return {channel(0), channel(1), channel(2), hasAlpha ? channel(3) : std::uint8_t{255}};
}

}  // namespace

Palette::Palette(const SourceFile& file) {
  std::istringstream lines(file.bytes);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && !line.starts_with('#')) ReadEntry(line, fmt::format("{}:{}", file.name, number));
  }
}

void Palette::ReadEntry(const std::string& line, const std::string& place) {
  std::string symbol, name, noon, keyword, night;
  // Words that the line lacks stay empty, so 'night' without a colour after it fails in
  // ParseColour.
  std::istringstream(line) >> symbol >> name >> noon >> keyword >> night;
  if (symbol.size() != 1 || (!keyword.empty() && keyword != "night")) {
    throw ArtError(place, "expected a symbol, a name, a colour and perhaps 'night' and a second colour");
  }
  Entry entry{ParseColour(noon, place), std::nullopt};
  if (!keyword.empty()) entry.night = ParseColour(night, place);
  // The symbol `.` is in the map from the start, so a line that defines it is refused too.
  if (!entries.emplace(symbol[0], entry).second) {
    throw ArtError(place, fmt::format("the symbol '{}' is already taken", symbol));
  }
}

Rgba Palette::Colour(char symbol, Lighting lighting) const {
  const Entry& entry = entries.at(symbol);
  // A colour's own night value is returned ungraded; sepia takes no notice of it.
  if (lighting == Lighting::Night) return entry.night.value_or(Graded(entry.noon, Moonlight));
  return lighting == Lighting::Sepia ? Graded(entry.noon, OldPaper) : entry.noon;
}

}  // namespace vellmoor::art
