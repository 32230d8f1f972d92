/*
 * Gives names their numbers and holds the row writing that the other tables share. DeclareNames
 * has to run before any table is written, because the writers turn names into ids by looking them
 * up. It counts a table's rows from 0 and WriteRows does the same, so a row's id equals its index
 * as long as the table keeps its order.
 */
#include "tables/Tables.h"

#include <algorithm>

namespace vellmoor::pack {
namespace {

void DeclareRows(Content& content, const std::string& table, const std::string& kind, int limit = INT16_MAX) {
  int id = 0;
  for (const NamedRecord& row : content.sources.GetTable(table)) {
    // Checked before the id is given out: with a limit of 10 the ids 0 to 9 fit and the eleventh
    // row fails. The default limit keeps ids and counts within the signed 16 bits of a short.
    if (id == limit) Fail(row.name.where, "the game has room for {} {}", limit, table);
    content.names.Define(kind, row.name, id++);
  }
}

/// A pack shows its picture 0 for a number that has none, so only this check notices a missing one.
void RequirePicture(const Sources& sources, const std::string& kind, const Token& name, int value) {
  struct Pack {
    const char* folder;
    int firstEntry = 0;
  };
  static const std::map<std::string, Pack> Packs = {{"enemy_picture", {"enemy"}},
                                                    {"background", {"battle_bg"}},
                                                    {"item_icon", {"item"}},
                                                    {"skill_icon", {"skill_icon"}},
                                                    {"map_icon", {"map_icon", 1}}};
  const auto pack = Packs.find(kind);
  // Kinds that have no pack here need no picture.
  if (pack == Packs.end()) return;
  const std::string folder = fmt::format("art/packs/{}", pack->second.folder);
  // The file's name starts with two digits: value 3 is "03-" for an item icon, but "04-" for a map
  // icon, whose pack starts at entry 1.
  const std::string prefix = fmt::format("{:02}-", pack->second.firstEntry + value);
  const auto isIt = [&](const std::filesystem::path& file) { return file.filename().string().starts_with(prefix); };
  if (std::ranges::none_of(sources.AllFiles(folder, ".svg"), isIt)) {
    Fail(name.where, "'{}' has no picture: {}/{}*.svg is missing", name.text, folder, prefix);
  }
}

void DeclareListedNames(Content& content) {
  std::map<int, std::string> flags;
  for (const auto& file : content.sources.AllFiles("names", ".yaml")) {
    for (const auto& [kind, entries] : content.sources.Load(file).Rows()) {
      for (const auto& [name, value] : entries.Pairs()) {
        content.names.Define(kind.text, name, ToInt(value));
        RequirePicture(content.sources, kind.text, name, ToInt(value));
        if (kind.text != "flag") continue;
        // Two names for one flag would make events change each other's state. If the number is
        // taken, emplace leaves the map alone and returns the older entry, whose name goes into
        // the error. The name must already be defined for Flag to find it.
        const auto [holder, isFree] = flags.emplace(content.names.Flag(name), name.text);
        if (!isFree) Fail(name.where, "flag {} is already '{}'", holder->first, holder->second);
      }
    }
  }
}

}  // namespace

void DeclareNames(Content& content) {
  // These two are what a saved game has room for.
  constexpr int MaxItems = 255;
  constexpr int MaxMembers = 10;
  DeclareListedNames(content);
  DeclareRows(content, "items", "item", MaxItems);
  DeclareRows(content, "members", "member", MaxMembers);
  DeclareRows(content, "skills", "skill");
  DeclareRows(content, "enemies", "enemy");
  DeclareRows(content, "encounters", "encounter");
  DeclareRows(content, "speakers", "speaker");
  // Maps bring their own ids; their place in the list does not matter.
  for (const MapSource& map : content.maps) content.names.Define("map", map.name, map.id);
}

void WriteRows(Content& content, const std::string& event, int command, const Table& rows,
               const std::function<void(const NamedRecord&, Eventer&)>& writeRow) {
  content.WriteList("ev_data", event, command, [&](Eventer& out) {
    out.Short(std::ssize(rows));
    for (int id = 0; id < std::ssize(rows); ++id) {
      // Each row brings its own place in the sources, so that the Eventer does not keep that of
      // the row before.
      out.where = rows[id].name.where;
      // The id is written before writeRow is called, so a row's writer adds only the fields that
      // follow it.
      writeRow(rows[id], out.Short(id));
    }
    out.Short(Eventer::EndOfList);
  });
}

void RequireAtMost(const Record& row, const std::string& column, size_t count, size_t limit) {
  // The writers fill a fixed number of slots. Without this check a longer list would lose its last
  // entries or make the row too long, depending on the writer.
  if (count > limit) Fail(row.Where(), "'{}' holds at most {} entries, not {}", column, limit, count);
}

}  // namespace vellmoor::pack
