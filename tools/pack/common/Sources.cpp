/*
 * Finds and loads content from a stack of folders in which later layers override earlier ones.
 * Entries lists a folder across the layers, and the other listings filter its result. GetTable
 * merges the layers of a table on first use and keeps it, while Load remembers each document so
 * that RejectUnread can check its columns at the end.
 */
#include "common/Sources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vellmoor::pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail({file.string()}, "cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<fs::path> Sources::Entries(const std::string& folder) const {
  std::vector<fs::path> entries;
  for (const fs::path& layer : layers_) {
    if (!fs::is_directory(layer / folder)) continue;
    // The order of a directory iterator is unspecified; the set sorts it, so the result is the
    // same on every run.
    const std::set<fs::path> sorted(fs::directory_iterator(layer / folder), {});
    entries.insert(entries.end(), sorted.begin(), sorted.end());
  }
  return entries;
}

std::vector<fs::path> Sources::AllFiles(const std::string& folder, const std::string& extension) const {
  std::vector<fs::path> files = Entries(folder);
  std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
  return files;
}

bool Sources::Has(const std::string& file) const {
  return std::ranges::any_of(layers_, [&](const fs::path& layer) { return fs::exists(layer / file); });
}

std::vector<fs::path> Sources::Files(const std::string& folder, const std::string& extension) const {
  std::vector<fs::path> files;
  for (const fs::path& file : AllFiles(folder, extension)) {
    // A replacement is appended and doesn't take the earlier file's position.
    std::erase_if(files, [&](const fs::path& earlier) { return earlier.filename() == file.filename(); });
    files.push_back(file);
  }
  return files;
}

// An unknown name gives an empty table, which is kept as well. The reference stays valid when
// other tables are added, because map entries don't move.
const Table& Sources::GetTable(const std::string& name) {
  const auto [entry, isNew] = tables_.try_emplace(name);
  Table& table = entry->second;
  if (!isNew) return table;
  for (const fs::path& file : AllFiles("tables", ".yaml")) {
    if (file.stem() != name) continue;
    for (const NamedRecord& row : Load(file).Rows()) {
      const auto earlier = std::ranges::find(table, row.name.text, [](const NamedRecord& r) { return r.name.text; });
      if (earlier == table.end()) {
        table.push_back(row);
        continue;
      }
      // Rows a, b, c overlaid with b, d give a, the new b, c, d. The same name twice within one
      // file is an error.
      if (earlier->name.where.file == row.name.where.file) Fail(row.name.where, "'{}' is given twice", row.name.text);
      // Nobody will read the replaced row, so its columns would otherwise be reported as unread.
      earlier->columns.Discard();
      *earlier = row;
    }
  }
  return table;
}

// The kept copy shares its read marks with the returned record.
Record Sources::Load(const fs::path& file) { return documents_.emplace_back(Record::Load(file)); }

bool Sources::IsInFirstLayer(const fs::path& file) const {
  // Appending "" adds the separator, so that a folder "game" doesn't match files in "game2".
  return file.string().starts_with((layers_.front() / "").string());
}

void Sources::RejectUnread() const {
  for (const fs::path& file : AllFiles("tables", ".yaml")) {
    if (!tables_.contains(file.stem().string())) Fail({file.string()}, "the game has no table of this name");
  }
  for (const Record& document : documents_) document.RejectUnreadColumns();
}

}  // namespace vellmoor::pack
