/*
 * Writes the event data of the maps: a list of characters and a list of triggers for each map, an
 * event for each exit, and the event that runs on arrival. WriteMapEventers first gathers triggers
 * from characters, the `triggers` column and exits into one form, then writes them all through
 * WriteTrigger. Values are positional, so the order of the writes is the data format, whether they
 * go through the Eventer or a RowWriter on it. BeginArrival leaves its event open for the caller
 * to continue and finish.
 */
#include "common/RowWriter.h"
#include "events/script/GEventHeader.h"
#include "events/script/NovaLib_EventHeader.h"
#include "maps/MapLists.h"

namespace vellmoor::pack {
namespace {

constexpr char ExitFile[] = "ev_map_exit";

// These numbers go into the data as they are, so the order of the names matters. OwnRect is 1 and
// OtherCharacter 6, while the tests below start at 0; a "talk" trigger thus writes target 4 and
// test 0.
enum RectKind { OwnRect = 1, NewRect, Leader, LeaderFront, WholeParty, OtherCharacter };
enum RectTest { Overlaps, Avoids, Contains };

/// How a trigger is set off, by the word in its `on` column.
struct Contact {
  RectKind target;
  RectTest test;
  // The balloon used when the trigger's row doesn't name one.
  const char* balloon;
};
const std::map<std::string, Contact> Contacts = {
    {"talk", {LeaderFront, Overlaps, "talk"}}, {"examine", {LeaderFront, Overlaps, "question"}},
    {"enter", {Leader, Contains, "none"}},     {"touch", {Leader, Overlaps, "none"}},
    {"leave", {Leader, Avoids, "none"}},       {"gather", {WholeParty, Contains, "none"}},
};

// One trigger, whatever it was written as. Its row supplies the optional columns, so a character's
// `talk` and `examine` triggers share the `times`, `delay` and `if` of the character's row.
struct Trigger {
  Record row;
  EventRef event;
  Token on;
  // The character's number on this map, or nothing if the trigger has an area of its own or needs
  // none.
  std::optional<int> character;
};

// The fallback is used for both numbers and is not scaled, so it must be in the units of the
// result. With scale 100, [0.5, -0.25] gives 50 and -25; with scale 1, only whole numbers pass.
std::pair<int, int> ReadPair(const Record& row, const std::string& column, int fallback, int scale) {
  const std::vector<Token> values = row.List(column);
  if (values.empty()) return {fallback, fallback};
  if (values.size() != 2) Fail(row.Where(), "'{}' takes two numbers", column);
  return {ToScaled(values[0], scale), ToScaled(values[1], scale)};
}

void WriteCharacter(Content& content, const MapSource& map, const NamedRecord& character, Eventer& out) {
  const Record& row = character.columns;
  RowWriter columns(content, row, out);
  // A character without `at` stands in the area that has its own name.
  const Area at = map.FindArea(row.Get("at", character.name.text));
  const auto [offsetX, offsetY] = ReadPair(row, "offset", 0, 100);
  const auto [width, height] = ReadPair(row, "size", 1, 1);
  out.Short(*map.FindCharacter(character.name.text)).Short(0).Short(at.x).Short(at.y).Short(offsetX).Short(offsetY);
  columns.Bool("solid", true);
  out.Short(width).Short(height).Short(0).Short(0);
  columns.Bool("animated", true).Named("facing", "direction", "down").Bool("moves", true).Hundredths("speed", "0.8");
  columns.Sprite("sprite", character.name.text).Short("index", "0").Bool("shadow", true).Bool("under", false);
}

// A dwell is written as a switch and a time in hundredths: "0.5" gives 1 and 50, no dwell gives 0
// and 0. A trigger on a character uses that character's rectangle, others bring a new one of the
// area's size.
void WriteContact(const Trigger& trigger, const Contact& contact, const Area& area, Eventer& out) {
  const int dwell = ToScaled(trigger.row.Get("dwell", "0"), 100);
  out.Short(trigger.character ? OwnRect : NewRect).Short(contact.target).Short(-1).Short(contact.test);
  out.Short(dwell > 0).Short(dwell).Short(area.width).Short(area.height).Short(0).Short(0);
}

// Writes two optional parts, each led by a boolean. One flag with number n under `if` gives true,
// 0, n, 0; under `if_any` the second value is 1. Without flags there is only false, with neither
// the mode nor the closing 0. If both columns are given, `if_any` is used and `if` stays unread.
void WriteRequirements(const Content& content, const Record& row, Eventer& out) {
  const bool isAny = row.Has("if_any");
  const std::vector<Token> flags = row.List(isAny ? "if_any" : "if");
  out.Bool(!flags.empty());
  if (!flags.empty()) {
    out.Short(isAny);
    for (const Token& flag : flags) out.Short(content.names.FlagTest(flag));
    out.Short(0);
  }
  out.Bool(row.Has("when"));
  if (row.Has("when")) out.Test(Condition::Parse(content.names, row.Get("when")));
}

// An area is stored by its centre: from x 10 with width 4, the centre is 10 + 3 / 2 = 11, and the
// area covers 10 to 13. With width 3 the centre is 11 as well, covering 10 to 12.
void WriteTrigger(Content& content, const MapSource& map, const Trigger& trigger, int id, Eventer& out) {
  const auto contact = Contacts.find(trigger.on.text);
  const bool hasContact = contact != Contacts.end();
  // "always" is the one accepted word without an entry in Contacts; it writes no contact part.
  if (!hasContact && trigger.on.text != "always") {
    Fail(trigger.on.where, "a trigger goes off on talk, examine, enter, touch, leave, gather or always");
  }
  // Only a trigger with a contact and no character needs `at`. On an "always" trigger the column
  // is not read here.
  const Area area = hasContact && !trigger.character ? map.FindArea(trigger.row.Get("at")) : Area{};
  RowWriter columns(content, trigger.row, out);
  out.Short(id).Name(trigger.event.file).Name(trigger.event.name);
  // The game centres the rectangle on this chip, reaching further right and down when its size is even.
  out.Short(area.x + (area.width - 1) / 2).Short(area.y + (area.height - 1) / 2);
  out.Bool(trigger.character.has_value()).Short(trigger.character.value_or(-1));
  columns.Short("times", "-1").Hundredths("delay", "0").Bool("overlapping", false).Hundredths("pause", "0");
  // Triggers with a contact stop the leader unless the row says otherwise.
  columns.Bool("stops_leader", hasContact).Named("balloon", "balloon", hasContact ? contact->second.balloon : "none");
  out.Bool(hasContact);
  if (hasContact) WriteContact(trigger, contact->second, area, out);
  WriteRequirements(content, trigger.row, out);
}

// Makes the event that an exit's trigger runs: change the map, face a direction, finish. The
// `facing` column has no fallback, so an exit must give it. All maps share one file for these
// events, which is why the name starts with the map's name.
EventRef WriteExitEvent(Content& content, const MapSource& map, const Record& exit, size_t number) {
  const std::string name = fmt::format("{}_{}", map.name.text, number);
  const Place to = content.FindPlace(exit.Get("to"), &map);
  Eventer& out = content.files[ExitFile].Add({name, exit.Where()});
  out.Short(GEventHeader::EV_CHANGE_MAP).Short(to.map).Short(to.area.x).Short(to.area.y);
  RowWriter(content, exit, out).Named("facing", "direction");
  out.Short(NovaLib_EventHeader::EV_FINISH);
  return {ExitFile, name};
}

// A trigger's position in the result becomes its id, so the order of characters, triggers and
// exits decides the numbering.
std::vector<Trigger> CollectTriggers(Content& content, const MapSource& map) {
  std::vector<Trigger> triggers;
  for (const auto& [name, row] : map.characters) {
    for (const char* on : {"talk", "examine"}) {
      if (!row.Has(on)) continue;
      // The place of `on` may stay empty, because these fixed words can't fail the check in
      // WriteTrigger.
      triggers.push_back({row, content.FindEvent(row, on, map.name.text), {on, {}}, map.FindCharacter(name.text)});
    }
  }
  for (const Record& row : map.description.Children("triggers")) {
    const auto character = map.FindCharacter(row.Get("character", "").text);
    if (row.Has("character") && !character) Fail(row.Where(), "this map has no '{}'", row.Get("character").text);
    triggers.push_back({row, content.FindEvent(row.Get("event"), map.name.text), row.Get("on"), character});
  }
  for (const Record& row : map.description.Children("exits")) {
    // The size before the insertion equals the id this trigger will get, so exit names within a
    // map are distinct.
    triggers.push_back({row, WriteExitEvent(content, map, row, triggers.size()), {"enter", {}}, std::nullopt});
  }
  return triggers;
}

// Puts the `shown_if` test on a jump to a label behind the instruction that makes the character
// inactive. The label contains the character's name, because the tests of all characters on a map
// go into the same event.
void WriteAbsence(const Content& content, const MapSource& map, const NamedRecord& character, Eventer& out) {
  const Token present{"present " + character.name.text, character.name.where};
  const int test = content.names.FlagTest(character.columns.Get("shown_if"));
  out.Short(NovaLib_EventHeader::EV_JUMP).Target(present).Short(test);
  out.Short(GEventHeader::EV_C_ACTIVE).Short(MapCharacterKind).Short(*map.FindCharacter(character.name.text));
  out.Bool(false).PlaceLabel(present);
}

}  // namespace

void WriteMapEventers(Content& content) {
  for (const MapSource& map : content.maps) {
    content.WriteList("ev_map_c", map.name.text, GEventHeader::EV_SET_MAP_CHAR, [&](Eventer& out) {
      out.Short(std::ssize(map.characters));
      for (const NamedRecord& character : map.characters) WriteCharacter(content, map, character, out);
      out.Short(Eventer::EndOfList);
    });
    // Collected before the list is written, since the list begins with their number.
    const std::vector<Trigger> triggers = CollectTriggers(content, map);
    content.WriteList("ev_map_e", map.name.text, GEventHeader::EV_SET_MAP_EVENT, [&](Eventer& out) {
      out.Short(std::ssize(triggers));
      for (int id = 0; id < std::ssize(triggers); ++id) WriteTrigger(content, map, triggers[id], id, out);
      out.Short(Eventer::EndOfList);
    });
  }
}

// Writes the start of a map's arrival event: tile set, hidden characters, music, each only if the
// map asks for it. The event is returned without an end, so the caller must add the closing
// instructions, as WriteDefaultArrival does.
Eventer& BeginArrival(Content& content, const MapSource& map) {
  Eventer& out = content.files["ev_map_s"].Add(map.name);
  RowWriter columns(content, map.description, out);
  if (map.description.Has("tiles")) {
    out.Short(GEventHeader::EV_CHANGE_TILE_SET);
    columns.Named("tiles", "tile set");
  }
  for (const NamedRecord& character : map.characters) {
    if (character.columns.Has("shown_if")) WriteAbsence(content, map, character, out);
  }
  if (map.description.Has("music")) {
    out.Short(NovaLib_EventHeader::EV_PLAY_BGM);
    columns.Named("music", "music");
  }
  return out;
}

void WriteDefaultArrival(Content& content, const MapSource& map) {
  BeginArrival(content, map).Short(GEventHeader::EV_MAP_MAIN_EVENT_END).Short(NovaLib_EventHeader::EV_FINISH);
}

}  // namespace vellmoor::pack
