/*
 * Turns the chests, pick-ups, gates, panel puzzles and encounter zones of all maps into six lists
 * of numbers. WriteMapObjects names each list and passes a callback that fills it: a total first,
 * then the rows map by map, then an end mark. Chests, pick-ups and gates share WriteObjects, which
 * settles id and place before a writer of their own adds the rest. The order of the writes is the
 * record format. Puzzles fill two lists, joined by the puzzle's id.
 */
#include "common/RowWriter.h"
#include "events/script/GEventHeader.h"
#include "maps/MapLists.h"

namespace vellmoor::pack {
namespace {

// Opened chests, taken pick-ups and opened gates are saved as bits. Each map has its own run of numbers, so that adding
// to one map leaves saved games right about the others.
constexpr int IdsPerMap = 16;
// With 16 numbers to a map this has room for maps 0 to 39: the first row of map 40 would get 640,
// which Claim refuses unless the row brings an id of its own.
constexpr int SavedObjectCount = 640;
constexpr int SavedPuzzleCount = 32;
constexpr int NeverShown = -1;

using ObjectWriter = void (*)(Content&, const Record&, Eventer&);

// Keeps ids inside the saved range and unique within `used`. WriteObjects starts a fresh set for
// each list, so chest 5 and gate 5 can both exist, but two chests on different maps cannot both be
// 5.
void Claim(std::set<int>& used, const Token& id, int limit) {
  const int number = ToInt(id);
  if (number < 0 || number >= limit) Fail(id.where, "id {} cannot be saved: the range is 0 to {}", number, limit - 1);
  if (!used.insert(number).second) Fail(id.where, "id {} is already taken", number);
}

void WriteShowRule(Content& content, const Record& row, Eventer& out) {
  RowWriter(content, row, out).FlagTest("shown_if", "always").Short("chance", std::to_string(NeverShown));
}

/// Writes `KIND VALUE`, as in "level 5", "flag not door_shut" or "weapon oak_pole".
void WriteKindAndValue(const Content& content, const Token& phrase, const std::string& kinds, Eventer& out) {
  // Exactly two numbers come out whatever the kind, so the fields behind them keep their place;
  // "none" fills the second with 0. "level 5" gives the number of "level" among `kinds`, then 5. A
  // flag test may take several words, so it gets the token stream and not one token.
  Tokens tokens(phrase);
  const Token kind = tokens.Take("a " + kinds);
  out.Short(content.names.Value(kinds, kind));
  if (kind.text == "none") {
    out.Short(0);
  } else if (kind.text == "flag") {
    out.Short(content.names.FlagTest(tokens));
  } else if (kind.text == "weapon" || kind.text == "armour") {
    out.Short(content.names.Value("item", tokens.Take("an item")));
  } else {
    out.Short(ToInt(tokens.Take("an amount")));
  }
  tokens.ExpectEnd();
}

struct ChestItem {
  int item;
  int count = 1;
  int chance = 100;
};

// The token comes by value, so cutting off the percent sign leaves the caller's text alone. Zero
// is accepted.
int TakePositive(Token token) {
  if (token.text.ends_with('%')) token.text.pop_back();
  if (ToInt(token) < 0) Fail(token.where, "{} cannot be negative here", token.text);
  return ToInt(token);
}

/// Reads `ITEM [COUNT] [CHANCE%]`.
ChestItem ParseChestItem(const Content& content, const Token& phrase) {
  Tokens tokens(phrase);
  ChestItem entry{content.names.Value("item", tokens.Take("an item"))};
  // The percent sign tells a chance from a count when only one number is given: "herb 50%" is one
  // herb at 50, "herb 3" is three at 100. After a count the sign may be left out.
  if (!tokens.AtEnd() && !tokens.Peek().text.ends_with('%')) entry.count = TakePositive(tokens.Take("a count"));
  if (!tokens.AtEnd()) entry.chance = TakePositive(tokens.Take("a chance"));
  tokens.ExpectEnd();
  return entry;
}

void WriteChest(Content& content, const Record& row, Eventer& out) {
  RowWriter columns(content, row, out);
  columns.Short("index", "0").Short("open_index", "1").Named("sound", "sound", "chest");
  WriteShowRule(content, row, out);
  std::vector<ChestItem> items;
  for (const Token& phrase : row.List("items")) items.push_back(ParseChestItem(content, phrase));
  // The items are written column by column, each column with its own end mark. The entries "herb"
  // and "rope 2 50%" give herb, rope, end, 1, 2, end, 100, 50, end. A chest without items still
  // writes three end marks, which keeps the bonus and the lock in place.
  for (const auto field : {&ChestItem::item, &ChestItem::count, &ChestItem::chance}) {
    for (const ChestItem& entry : items) out.Short(entry.*field);
    out.Short(Eventer::EndOfList);
  }
  WriteKindAndValue(content, row.Get("bonus", "none"), "chest bonus", out);
  WriteKindAndValue(content, row.Get("needs", "none"), "chest lock", out);
  out.Short(Eventer::EndOfRecord);
  columns.Sprite("sprite", "chest").Sprite("sprite", "chest");
}

void WritePickUp(Content& content, const Record& row, Eventer& out) {
  RowWriter columns(content, row, out);
  columns.Named("effect", "effect", "sparkle").Named("taken_effect", "effect", "picked_up");
  columns.Named("sound", "sound", "pick_up");
  WriteShowRule(content, row, out);
  Tokens gift(row.Get("gives"));
  const Token kind = gift.Take("stars, gold, exp or item");
  out.Short(content.names.Value("pick-up", kind));
  // Kinds other than an item fill the item field with -1, and a missing amount is 1. So "item
  // herb" writes the kind, herb's number and 1, while "gold 50" writes the kind, -1 and 50.
  out.Short(kind.text == "item" ? content.names.Value("item", gift.Take("an item")) : -1);
  out.Short(gift.AtEnd() ? 1 : TakePositive(gift.Take("an amount"))).Short(Eventer::EndOfRecord);
  gift.ExpectEnd();
}

void WriteGate(Content& content, const Record& row, Eventer& out) {
  RowWriter columns(content, row, out);
  columns.Short("index", "0").Short("open_index", "1").Named("sound", "sound", "gate");
  WriteShowRule(content, row, out);
  WriteKindAndValue(content, row.Get("needs", "none"), "gate lock", out);
  out.Short(Eventer::EndOfRecord);
  columns.Bool("stays", true).Sprite("sprite", "gate").Sprite("sprite", "gate");
}

/// Writes the leading word of a list that holds the `column` entries of every map.
void WriteTotal(const Content& content, const std::string& column, Eventer& out) {
  size_t total = 0;
  for (const MapSource& map : content.maps) total += map.description.Children(column).size();
  out.Short(static_cast<int>(total));
}

void WriteObjects(Content& content, const std::string& column, ObjectWriter write, Eventer& out) {
  std::set<int> used;
  WriteTotal(content, column, out);
  for (const MapSource& map : content.maps) {
    // The number follows the row's position, because nextId moves on even for a row with its own
    // id. On map 2, three rows of which the second claims 500 get 32, 500 and 34. A row put in the
    // middle shifts the automatic numbers behind it, and with them what saved games remember, so
    // new rows belong at the end.
    int nextId = map.id * IdsPerMap;
    for (const Record& row : map.description.Children(column)) {
      // From the 17th row on, an automatic number would fall into the next map's run.
      if (nextId >= (map.id + 1) * IdsPerMap && !row.Has("id")) {
        Fail(row.Where(), "a map numbers only its first {} {} by itself; give this one an 'id'", IdsPerMap, column);
      }
      const Token id = row.Get("id", std::to_string(nextId++));
      const Area at = map.FindArea(row.Get("at"));
      Claim(used, id, SavedObjectCount);
      out.Short(ToInt(id)).Short(map.id).Short(at.x).Short(at.y);
      write(content, row, out);
    }
  }
  out.Short(Eventer::EndOfList);
}

void WritePuzzles(Content& content, Eventer& out) {
  std::set<int> used;
  WriteTotal(content, "puzzles", out);
  for (const MapSource& map : content.maps) {
    for (const Record& row : map.description.Children("puzzles")) {
      const Area at = map.FindArea(row.Get("at"));
      const EventRef solved = content.FindEvent(row, "event", map.name.text);
      // A puzzle's id has no default, and it must be unique across all maps because the panel list
      // refers to a puzzle by this number alone.
      Claim(used, row.Get("id"), SavedPuzzleCount);
      out.Short(ToInt(row.Get("id"))).Short(map.id).Short(at.x).Short(at.y);
      RowWriter(content, row, out).Bool("resets_off_panels", true).Bool("solved_without_goal", false);
      out.Name(solved.file).Name(solved.name);
    }
  }
  out.Short(Eventer::EndOfList);
}

// One drawn cell of a puzzle. S is the start and G the goal; the other marks are switches. Of
// these, x and * are lit, + and * are linked to the switches beside them, and d sets the last
// field of the record.
struct Panel {
  int x;
  int y;
  char mark;

  bool IsSwitch() const { return mark != 'S' && mark != 'G'; }
  bool IsLinked() const { return mark == '+' || mark == '*'; }
  bool IsLit() const { return mark == 'x' || mark == '*'; }
  bool Touches(const Panel& other) const { return std::abs(x - other.x) + std::abs(y - other.y) == 1; }
};

std::vector<Panel> ParseLayout(const Record& puzzle) {
  constexpr std::string_view Marks = "SGox+*d";
  std::vector<Panel> panels;
  int y = 0;
  // A panel's index in the result becomes its id, so ids run along each line and then down. A dot
  // takes up a cell but no id.
  for (const Token& line : puzzle.List("layout")) {
    for (int x = 0; x < std::ssize(line.text); ++x) {
      const char mark = line.text[x];
      if (mark == '.') continue;
      if (Marks.find(mark) == std::string_view::npos) Fail(line.where, "a layout is drawn with . and {}", Marks);
      panels.push_back({x, y, mark});
    }
    ++y;
  }
  return panels;
}

void WritePanelsOf(const Record& puzzle, Eventer& out) {
  enum PanelType { Start, Switch, Goal };
  const std::vector<Panel> panels = ParseLayout(puzzle);
  for (int id = 0; id < std::ssize(panels); ++id) {
    const Panel& panel = panels[id];
    const PanelType type = panel.IsSwitch() ? Switch : panel.mark == 'S' ? Start : Goal;
    out.Short(id).Short(ToInt(puzzle.Get("id"))).Short(panel.x).Short(panel.y).Short(type).Short(!panel.IsLit());
    // Draw "So+" above ".xG" and the panels get the ids 0 to 4. The + is 2 and links to the o,
    // which is 1, and to nothing else: the G touches it but is no switch, and the x is only
    // diagonal to it. A panel without links writes just the end mark.
    for (int other = 0; other < std::ssize(panels); ++other) {
      if (panel.IsLinked() && panels[other].IsSwitch() && panel.Touches(panels[other])) out.Short(other);
    }
    out.Short(Eventer::EndOfList).Bool(ToBool(puzzle.Get("links_flip", "yes"))).Bool(panel.mark == 'd');
  }
}

void WritePanels(Content& content, Eventer& out) {
  WriteTotal(content, "puzzles", out);
  for (const MapSource& map : content.maps) {
    for (const Record& puzzle : map.description.Children("puzzles")) WritePanelsOf(puzzle, out);
  }
  out.Short(Eventer::EndOfList);
}

void WriteZones(Content& content, Eventer& out) {
  // A script can only force a battle whose table has a zone on the map, so those get one where nobody walks.
  constexpr Area OutOfReach{-8, -8};
  const auto write = [&](const MapSource& map, const Token& table, const Area& area, int rate) {
    out.Short(map.id).Short(content.names.Value("encounter", table)).Short(area.x).Short(area.y);
    out.Short(area.width).Short(area.height).Short(0).Short(rate).Short(Eventer::EndOfRecord);
  };
  WriteTotal(content, "zones", out);
  for (const MapSource& map : content.maps) {
    for (const Record& zone : map.description.Children("zones")) {
      const Area area = zone.Has("at") ? map.FindArea(zone.Get("at")) : Area{0, 0, map.width, map.height};
      write(map, zone.Get("encounter"), area, content.names.Value("encounter rate", zone.Get("rate", "low")));
    }
    // These rows skip FindArea, which would refuse -8,-8 as outside the map. Operands::Encounter
    // accepts tables from 'zones' and 'battles' for a script with a map, so both need a row here.
    for (const Token& table : map.description.List("battles")) write(map, table, OutOfReach, 0);
  }
  out.Short(Eventer::EndOfList);
}

}  // namespace

void WriteMapObjects(Content& content) {
  using H = GEventHeader;
  content.WriteList("ev_map_t", "SET_TREASURE_00", H::EV_SET_TREASURE,
                    [&](Eventer& out) { WriteObjects(content, "chests", WriteChest, out); });
  content.WriteList("ev_map_i", "SET_FIELD_ITEM_00", H::EV_SET_FIELD_ITEM,
                    [&](Eventer& out) { WriteObjects(content, "pickups", WritePickUp, out); });
  content.WriteList("ev_map_g", "SET_GATE_00", H::EV_SET_GATE,
                    [&](Eventer& out) { WriteObjects(content, "gates", WriteGate, out); });
  content.WriteList("ev_map_panel", "SET_PANEL_GROUP", H::EV_SET_PANEL_GROUP,
                    [&](Eventer& out) { WritePuzzles(content, out); });
  content.WriteList("ev_map_panel", "SET_PANEL_DATA", H::EV_SET_PANEL_DATA,
                    [&](Eventer& out) { WritePanels(content, out); });
  content.WriteList("ev_data", "ENCOUNT_LIST_DATA", H::EV_DATA_LIST_ENC_DATA,
                    [&](Eventer& out) { WriteZones(content, out); });
}

}  // namespace vellmoor::pack
