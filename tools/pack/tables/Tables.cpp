#include "tables/Tables.h"

namespace vellmoor::pack {
namespace {

void DeclareRows(Content& content, const std::string& table, const std::string& kind, int limit = INT16_MAX) {
  int id = 0;
  for (const NamedRecord& row : content.sources.GetTable(table)) {
    if (id == limit) Fail(row.name.where, "the game has room for {} {}", limit, table);
    content.names.Define(kind, row.name, id++);
  }
}

void DeclareListedNames(Content& content) {
  std::map<int, std::string> flags;
  for (const auto& file : content.sources.AllFiles("names", ".yaml")) {
    for (const auto& [kind, entries] : content.sources.Load(file).Rows()) {
      for (const auto& [name, value] : entries.Pairs()) {
        content.names.Define(kind.text, name, ToInt(value));
        if (kind.text != "flag") continue;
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
  for (const MapSource& map : content.maps) content.names.Define("map", map.name, map.id);
}

void WriteRows(Content& content, const std::string& event, int command, const Table& rows,
               const std::function<void(const NamedRecord&, Eventer&)>& writeRow) {
  content.WriteList("ev_data", event, command, [&](Eventer& out) {
    out.Short(std::ssize(rows));
    for (int id = 0; id < std::ssize(rows); ++id) {
      out.where = rows[id].name.where;
      writeRow(rows[id], out.Short(id));
    }
    out.Short(Eventer::EndOfList);
  });
}

void RequireAtMost(const Record& row, const std::string& column, size_t count, size_t limit) {
  if (count > limit) Fail(row.Where(), "'{}' holds at most {} entries, not {}", column, limit, count);
}

}  // namespace vellmoor::pack
