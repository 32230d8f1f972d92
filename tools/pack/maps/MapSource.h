#pragma once

#include <filesystem>
#include <map>

#include "common/Sources.h"

namespace vellmoor::pack {

/// A rectangle of chips; a single spot is one chip large.
struct Area {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

/// How a script says whom it means, before the number of the member or of the map's character.
enum CharacterKind { LeaderKind, FollowerKind, MapCharacterKind };

struct Place {
  int map = 0;
  Area area;
};

/// Reads `X,Y` or `X,Y,WIDTH,HEIGHT`.
std::optional<Area> ParseArea(const std::string& text);

/// One map: the named spots of its TMX file, and the description of what stands on them.
struct MapSource {
  /// Every maps/<name>.yaml with its terrain, by id.
  static std::vector<MapSource> LoadAll(Sources& sources);

  /// Resolves chip numbers, `SPOT`, or `SPOT+DX,DY`: the one chip at that distance from the spot's top left.
  Area FindArea(const Token& reference) const;
  std::optional<int> FindCharacter(const std::string& character) const;

  Token name;
  Record description;
  int id = -1;
  std::filesystem::path terrain{};
  int width = 0;
  int height = 0;
  std::map<std::string, Area> spots{};
  Table characters{};
};

}  // namespace vellmoor::pack
