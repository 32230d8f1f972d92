/*
 * Compiles the source folders into finished files held in memory, then writes them out. One
 * Content object passes through the script compiler and the table and map writers in turn, and its
 * files are serialised once those steps are done. The result carries its own copies of the sprites
 * and names, so it does not depend on the Content.
 */
#include "Compiler.h"

#include <fstream>

#include "common/Language.h"
#include "maps/MapLists.h"
#include "script/ScriptCompiler.h"
#include "tables/Tables.h"

namespace vellmoor::pack {
namespace {

/// Reports every missing translation at once, since they tend to come by the scene.
void RequireTranslations(const Language& language, const Sources& sources) {
  std::string report;
  for (const StringEntry& entry : language.untranslated) {
    // Strings that come from later folders are let through untranslated.
    if (!sources.IsInFirstLayer(entry.where.file)) continue;
    report +=
        fmt::format("{}: locale/{} does not translate \"{}\"\n", entry.where.ToString(), language.code, entry.english);
  }
  // The cut drops the last line feed.
  if (!report.empty()) throw PackError(report.substr(0, report.size() - 1));
}

void AddEventFiles(const Content& content, CompiledContent& result) {
  for (const auto& [name, file] : content.files) result.files["Bin/" + name] = file.Bytes();
  // A language's untranslated entries are looked at only after its string tables for every file
  // have been made.
  for (Language& language : Language::LoadAll(content.sources)) {
    for (const auto& [name, file] : content.files) {
      result.files["Bin/ev_str_" + name + language.suffix] =
          file.StringTable([&](const StringEntry& entry) { return language.Wording(entry, content.names); });
    }
    RequireTranslations(language, content.sources);
  }
}

}  // namespace

CompiledContent Compile(const std::vector<std::filesystem::path>& sourceFolders) {
  Content content(sourceFolders);
  content.maps = MapSource::LoadAll(content.sources);
  DeclareNames(content);
  ScriptCompiler(content).Compile();
  WriteSkillTables(content);
  WritePartyTables(content);
  WriteEnemyTables(content);
  WriteBanter(content);
  WriteStoryTables(content);
  WriteMapEventers(content);
  WriteMapObjects(content);

  // The braces are evaluated from left to right, so the sprites and names are copied as they stand
  // after MapDataAsset has run.
  CompiledContent result{{{"Assets/MapData.yaml", MapDataAsset(content)}}, content.sprites, content.names};
  content.sources.RejectUnread();
  for (const auto& file : content.sources.Files("maps", ".tmx")) {
    result.files["Maps/" + file.filename().string()] = ReadFile(file);
  }
  AddEventFiles(content, result);
  return result;
}

void CompiledContent::WriteTo(const std::filesystem::path& folder) const {
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path file = folder / name;
    // Comparing the bytes first lets an unchanged file keep its modification time.
    if (std::filesystem::exists(file) && ReadFile(file) == bytes) continue;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a failed write that would otherwise stay in the buffer until the
    // stream closes.
    if (!(stream << bytes).flush()) Fail({file.string()}, "cannot be written");
  }
}

}  // namespace vellmoor::pack
