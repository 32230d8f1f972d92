/*
 * Gives the fuzz targets their common ground: a game driver that looks in a temporary folder as
 * well as the built data, a lookup from name to target, and helpers to read built files and to
 * draw.
 */
#include "fuzz/FuzzTarget.h"

#include "engine/render/Visual.h"
#include "engine/sdl/Folders.h"
#include "events/system/NovaLib_GSystem.h"

namespace vellmoor {
namespace fs = std::filesystem;
namespace {

Driver::Options OverBuiltData(const fs::path& overlay) {
  return {.engine = {.dataFolders = {overlay, ProgramFolder() / "data"}}};
}

}  // namespace

std::unique_ptr<FuzzTarget> FuzzTarget::Create(std::string_view name) {
  if (name == "events") return CreateEventTarget();
  if (name == "images") return CreateImagePackTarget();
  if (name == "messages") return CreateMessageTarget();
  if (name == "saves") return CreateSaveTarget();
  if (name == "strings") return CreateStringTableTarget();
  return nullptr;
}

// The overlay is declared before the driver, so its folder exists when the driver is given the
// path. Emptying the log and plugin calls before a frame keeps them from growing through a long
// run.
FuzzTarget::FuzzTarget() : driver(OverBuiltData(overlay.path)) {
  fs::create_directory(overlay.path / NovaLib_GSystem::BIN_PATH);
  driver.beforeFrame = [this] {
    driver.log.entries.clear();
    driver.pluginCalls.clear();
  };
}

std::vector<std::string> FuzzTarget::BinNames(std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(ProgramFolder() / "data" / NovaLib_GSystem::BIN_PATH)) {
    if (std::string name = file.path().stem(); name.starts_with(prefix)) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

Bytes FuzzTarget::BinFile(const std::string& name) { return NovaLib_GSystem::GetLoadResourceBuffer(name).value(); }

void FuzzTarget::Draw() {
  DrawList list;
  Visual::DrawAll(list);
}

}  // namespace vellmoor
