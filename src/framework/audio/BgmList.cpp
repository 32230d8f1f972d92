#include "framework/audio/BgmList.h"

#include "engine/scene/Fields.h"

namespace vellmoor {

namespace {

/// The jingles' ids lie far above those whose names the engine knows by itself.
void ReadMusic(Fields& fields, const char* key, eBgmName& music) {
  const Value* name = fields.Take(key);
  if (!name) return;
  for (int id = static_cast<int>(eBgmName::none); id <= static_cast<int>(eBgmName::jingle06); ++id) {
    music = static_cast<eBgmName>(id);
    if (eBgmNameExtension::GetName(music) == name->text) return;
  }
  name->Fail("no music is called '" + name->text + "'");
}

}  // namespace

void BgmList::Describe(Fields& fields) {
  ReadMusic(fields, "resultJingle", resultJingle);
  ReadMusic(fields, "titleBgm", titleBgm);
}

}  // namespace vellmoor
