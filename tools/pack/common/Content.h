#pragma once

#include "common/EventFile.h"
#include "common/Sources.h"
#include "maps/MapSource.h"

namespace vellmoor::pack {

/// An event as the game finds it.
struct EventRef {
  std::string file;
  std::string name;
};

/// What the passes of the compiler share: the sources, the names declared in them and the files being built.
struct Content {
  explicit Content(std::vector<std::filesystem::path> layers) : sources(std::move(layers)) {}

  /// Resolves `FILE.EVENT`, or a bare `EVENT` in the script file `home`.
  EventRef FindEvent(const Token& reference, const std::string& home) const;
  /// The event in an optional column; two empty names when there is none.
  EventRef FindEvent(const Record& row, const std::string& column, const std::string& home) const;
  const MapSource& FindMap(const Token& name) const;
  /// Resolves `MAP.SPOT`, or a bare spot of the map `home`, which may be null.
  Place FindPlace(const Token& reference, const MapSource* home) const;
  /// Writes a data list: its command, its records and the end of the script.
  void WriteList(const std::string& file, const std::string& event, int command,
                 const std::function<void(Eventer&)>& writeRecords);
  /// Notes that the game will load this animation set, which must have a source under art/, and returns its name.
  const std::string& UseSprite(const Token& name);

  Sources sources;
  Names names;
  std::vector<MapSource> maps;  ///< By id.
  std::map<std::string, EventFile> files;
  std::set<std::string> sprites;
};

}  // namespace vellmoor::pack
