/*
 * Resolves the references that sources make to events, maps, places and sprites, and fails at the
 * place of the reference when the target does not exist. The lookups rely on names and maps being
 * filled beforehand.
 */
#include "common/Content.h"

#include "events/script/NovaLib_EventHeader.h"

namespace vellmoor::pack {

EventRef Content::FindEvent(const Token& reference, const std::string& home) const {
  const std::string path = reference.text.find('.') == std::string::npos ? home + "." + reference.text : reference.text;
  if (!names.Has("event", path)) Fail(reference.where, "there is no event called '{}'", path);
  const size_t dot = path.find('.');
  // Both "intro.start" and a bare "start" with the home "intro" give the file "ev_intro" and the
  // event "start".
  return {"ev_" + path.substr(0, dot), path.substr(dot + 1)};
}

EventRef Content::FindEvent(const Record& row, const std::string& column, const std::string& home) const {
  return row.Has(column) ? FindEvent(row.Get(column), home) : EventRef{};
}

// Works only while each map stands in the list at the index that Names holds for it.
const MapSource& Content::FindMap(const Token& name) const { return maps.at(names.Value("map", name)); }

Place Content::FindPlace(const Token& reference, const MapSource* home) const {
  // The copy keeps its location, so an unknown spot is still reported where it was written.
  Token spot = reference;
  if (const size_t dot = reference.text.find('.'); dot != std::string::npos) {
    home = &FindMap({reference.text.substr(0, dot), reference.where});
    spot.text = reference.text.substr(dot + 1);
  }
  if (!home) Fail(reference.where, "which map is '{0}' on? Write MAP.{0}", reference.text);
  return {home->id, home->FindArea(spot)};
}

void Content::WriteList(const std::string& file, const std::string& event, int command,
                        const std::function<void(Eventer&)>& writeRecords) {
  Eventer& out = files[file].Add({event, {file}});
  out.Short(command);
  writeRecords(out);
  out.Short(NovaLib_EventHeader::EV_FINISH);
}

const std::string& Content::UseSprite(const Token& name) {
  const bool isPortrait = name.text.starts_with("portraits/");
  const std::string source = isPortrait ? "art/" + name.text + ".svg" : "art/characters/" + name.text + ".txt";
  if (!sources.Has(source)) Fail(name.where, "there is no sprite called '{}': {} is missing", name.text, source);
  // Inserting a name again returns the one already there, and a set never moves its elements, so
  // the reference stays good.
  return *sprites.insert(name.text).first;
}

}  // namespace vellmoor::pack
