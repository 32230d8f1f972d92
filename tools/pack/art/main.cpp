// vellmoor-art: turns the sources under content/art into tile sets, character sheets and image packs.
#include <CLI/CLI.hpp>
#include <iostream>

#include "art/CharacterSheet.h"
#include "art/ImagePack.h"
#include "art/TileSheet.h"

namespace vellmoor::art {
namespace {

// The command-line parser fills this through references, and the build function of the chosen
// command then reads it. A field without an option in that command keeps its default: count and
// cellSize matter only to pack, palette only to tiles and character.
struct Job {
  std::string palette;
  std::string output;
  std::vector<std::string> sources;
  int count = 0;
  int cellSize = 0;
};

// Gathers the grids of all sources on one sheet before painting, so the three sets share their
// tile ids and their pictures differ only in lighting.
void BuildTileSets(const Job& job) {
  const Palette palette(ReadSource(job.palette));
  TileSheet sheet;
  for (const std::string& source : job.sources) {
    for (Grid& grid : ReadGrids(ReadSource(source), palette)) sheet.Add(std::move(grid));
  }
  const std::pair<std::string, Lighting> sets[] = {
      {"noon", Lighting::Noon}, {"night", Lighting::Night}, {"sepia", Lighting::Sepia}};
  // Describe names the picture after the set, so both files must keep the same stem.
  for (const auto& [name, lighting] : sets) {
    WriteOutput(job.output + "/" + name + ".png", sheet.Paint(palette, lighting).ToPng());
    WriteOutput(job.output + "/" + name + ".tsx", sheet.Describe(name));
  }
}

void BuildCharacter(const Job& job) {
  const Palette palette(ReadSource(job.palette));
  // The sources option is required, so there is a front().
  const std::vector<Grid> grids = ReadGrids(ReadSource(job.sources.front()), palette);
  if (grids.size() != 1) throw ArtError(job.sources.front(), "a character's file holds exactly one grid");
  WriteOutput(job.output + ".yaml", DescribeCharacter(grids.front()));
  WriteOutput(job.output + ".png", grids.front().Paint(palette, Lighting::Noon).ToPng());
}

void BuildPack(const Job& job) {
  std::vector<SourceFile> pictures;
  for (const std::string& source : job.sources) pictures.push_back(ReadSource(source));
  // Without --cell the size stays 0, which chooses PackPictures.
  WriteOutput(job.output,
              job.cellSize > 0 ? PackCells(pictures, job.count, job.cellSize) : PackPictures(pictures, job.count));
}

int Run(int argc, char** argv) {
  CLI::App app("Compiles Vellmoor's art.");
  app.require_subcommand(1);
  Job job;
  const auto addCommand = [&](const char* name, const char* help, void (*build)(const Job&)) {
    // Runs during the parse, once the command's options are stored. It refers to job, which must
    // outlive the parse, but copies build, which is gone when addCommand returns.
    CLI::App* command = app.add_subcommand(name, help)->callback([&job, build] { build(job); });
    command->add_option("--output", job.output)->required();
    command->add_option("sources", job.sources)->required();
    return command;
  };
  CLI::App* tiles = addCommand("tiles", "Tile grids to a folder of tile sets", BuildTileSets);
  CLI::App* character = addCommand("character", "One grid to OUTPUT.png and OUTPUT.yaml", BuildCharacter);
  CLI::App* pack = addCommand("pack", "Numbered PNG files to an image pack", BuildPack);
  for (CLI::App* command : {tiles, character}) command->add_option("--palette", job.palette)->required();
  pack->add_option("--count", job.count, "How many pictures the game expects")->required()->check(CLI::PositiveNumber);
  pack->add_option("--cell", job.cellSize, "Make one sheet with cells of this size");
  // Wrong usage and --help return from here with the parser's own exit code; exceptions of other
  // types pass on to main.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace vellmoor::art

int main(int argc, char** argv) {
  try {
    return vellmoor::art::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
