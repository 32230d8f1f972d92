/*
 * Reads the operands of one script statement from a token stream and writes them as numbers, names
 * and texts. Write picks a handler by kind; the handler takes the tokens it needs and writes its
 * fields directly or, where a count comes first, after gathering them. A handler that reads to the
 * end of the statement can serve only its last operand. WriteAsk stands apart because it also
 * writes command numbers: one `ask` becomes three commands. The scope's script and map decide what
 * bare names mean, and the map may be null.
 */
#include "script/Operands.h"

#include <algorithm>

#include "events/script/AdventureEventHeader.h"
#include "events/script/NovaLib_EventHeader.h"

namespace vellmoor::pack {
namespace {

enum FighterKind { PartySide, EnemySide, NoSide };

constexpr int MinOptions = 2;
constexpr int MaxOptions = 6;
constexpr int MaxVisibilities = 9;
constexpr int MaxShelves = 19;
constexpr int EffectSlotCount = 30;

}  // namespace

// The scale is a template argument so that each one yields a member function without parameters,
// which the table in Write can hold.
template <int Scale>
void Operands::Number() {
  out_.Short(ToScaled(tokens_.Take("a number"), Scale));
}

template <int Scale>
void Operands::Positive() {
  const int value = ToScaled(tokens_.Take("a number"), Scale);
  // The check follows the scaling, so a value that scales to 0 is refused too.
  if (value <= 0) Fail(tokens_.where, "a wait must be longer than 0");
  out_.Short(value);
}

void Operands::Write(const std::string& kind) {
  // Built on the first call and then shared. A kind that is missing here is looked up among the
  // names, so a new kind of name needs no entry, while an operand with a layout of its own does.
  static const std::map<std::string, void (Operands::*)()> writers = {
      {"number", &Operands::Number<1>},
      {"tenths", &Operands::Number<10>},
      {"hundredths", &Operands::Number<100>},
      {"thousandths", &Operands::Number<1000>},
      {"count", &Operands::Positive<1>},
      {"duration", &Operands::Positive<100>},
      {"long", &Operands::Long},
      {"bool", &Operands::Bool},
      {"text", &Operands::Text},
      {"speech", &Operands::Speech},
      {"raw_speech", &Operands::RawSpeech},
      {"speaker", &Operands::Speaker},
      {"sprite", &Operands::Sprite},
      {"label", &Operands::Label},
      {"labels", &Operands::Labels},
      {"if", &Operands::If},
      {"flag", &Operands::Flag},
      {"event", &Operands::Event},
      {"flash_colour", &Operands::FlashColour},
      {"talk_text", &Operands::TalkText},
      {"talk_sound", &Operands::TalkSound},
      {"tracks", &Operands::Tracks},
      {"sounds", &Operands::Sounds},
      {"choices", &Operands::Choices},
      {"flagged_choices", &Operands::FlaggedChoices},
      {"character", &Operands::Character},
      {"map_character", &Operands::MapCharacter},
      {"visibilities", &Operands::Visibilities},
      {"spot", &Operands::Spot},
      {"place", &Operands::MapAndSpot},
      {"tile_set", &Operands::TileSet},
      {"encounter", &Operands::Encounter},
      {"subject", &Operands::Subject},
      {"assignment", &Operands::Assignment},
      {"condition", &Operands::Test},
      {"item_counts", &Operands::ItemCounts},
      {"shelves", &Operands::Shelves},
      {"effect_mode", &Operands::EffectMode},
      {"effect_slot", &Operands::EffectSlot},
      {"battle_trigger", &Operands::BattleTrigger},
      {"battle_skill", &Operands::BattleSkill},
      {"battle_lines", &Operands::BattleLines},
  };
  if (const auto writer = writers.find(kind); writer != writers.end()) {
    (this->*writer->second)();
  } else {
    out_.Short(TakeNamed(kind));  // any other kind is a kind of name
  }
}

// Plain values

Token Operands::TakeText() {
  const Token text = tokens_.Take("a text");
  // Without this check a label or a keyword in the wrong place would pass for a text. WriteOptions
  // relies on it to catch the parts of an option in the wrong order.
  if (!text.isQuoted) Fail(text.where, "expected a text in quotes, found '{}'", text.text);
  return text;
}

int Operands::TakeNamed(const std::string& kind) { return names_.Value(kind, tokens_.Take("a " + kind)); }

std::vector<int> Operands::TakeAllNamed(const std::string& kind) {
  std::vector<int> values;
  while (!tokens_.AtEnd()) values.push_back(TakeNamed(kind));
  return values;
}

void Operands::Long() { out_.Long(ToInt(tokens_.Take("a number"))); }
void Operands::Bool() { out_.Bool(ToBool(tokens_.Take("yes or no"))); }
void Operands::Text() { out_.Text(TakeText()); }
void Operands::Speech() { out_.String(StringEntry::Speech, TakeText()); }
void Operands::RawSpeech() { out_.String(StringEntry::RawSpeech, TakeText()); }
void Operands::Sprite() { out_.Name(content_.UseSprite(tokens_.Take("an animation set"))); }
void Operands::TalkText() { out_.Byte(TakeNamed("talk text")); }
void Operands::TalkSound() { out_.Byte(TakeNamed("talk sound")); }
void Operands::TileSet() { out_.Short(TakeNamed("tile set")); }

void Operands::Speaker() {
  const Token speaker = tokens_.Take("a speaker");
  if (speaker.isQuoted) {
    out_.Text(speaker);
    return;
  }
  if (!names_.Has("speaker", speaker.text)) Fail(speaker.where, "there is no speaker called '{}'", speaker.text);
  // The speaker's number doubles as a row index in the speakers table. What is written is that
  // row's `name`, not the word used in the script.
  out_.Text(content_.sources.GetTable("speakers")[names_.Value("speaker", speaker)].columns.Get("name"));
}

void Operands::FlashColour() {
  const int colour = TakeNamed("colour");
  out_.Short(colour).Short(colour);  // the second colour is never shown
}

// The list closes with an end mark, where Labels and Shelves begin with a count. An empty list is
// allowed and writes the mark alone.
void Operands::WriteAllNamed(const std::string& kind) {
  for (const int value : TakeAllNamed(kind)) out_.Short(value);
  out_.Short(Eventer::EndOfList);
}

void Operands::Tracks() { WriteAllNamed("music"); }
void Operands::Sounds() { WriteAllNamed("sound"); }

// Flow

void Operands::Label() { out_.Target(tokens_.Take("a label")); }
// Without an `if` this writes 0 and takes no token, so the next operand starts at the same place.
void Operands::If() { out_.Short(tokens_.Accept("if") ? names_.FlagTest(tokens_) : 0); }
void Operands::Flag() { out_.Short(names_.Flag(tokens_.Take("a flag"))); }

void Operands::Labels() {
  std::vector<Token> labels = {tokens_.Take("a label")};
  while (!tokens_.AtEnd()) labels.push_back(tokens_.Take("a label"));
  out_.Short(std::ssize(labels));
  for (const Token& label : labels) out_.Target(label);
}

void Operands::Event() {
  const EventRef event = content_.FindEvent(tokens_.Take("an event"), scope_.script);
  out_.Name(event.file).Name(event.name);
}

// Choices

std::vector<Operands::Option> Operands::WriteOptions(bool hasFlags, bool hasLabels) {
  const int preselected = tokens_.Accept("default") ? ToInt(tokens_.Take("an option's number")) : 0;
  // Options are gathered first because their count and the preselected number go ahead of them.
  // The parts have a fixed order: text, label, `shown_if`, `if`. With the last two swapped,
  // `shown_if` would be read as the next option's text and fail for lack of quotes.
  std::vector<Option> options;
  while (!tokens_.AtEnd()) {
    Option& option = options.emplace_back();
    option.text = TakeText();
    if (hasLabels) option.label = tokens_.Take("a label");
    if (hasFlags && tokens_.Accept("shown_if")) option.shownIf = names_.FlagTest(tokens_);
    if (hasFlags && tokens_.Accept("if")) option.enabledIf = names_.FlagTest(tokens_);
  }
  const int count = std::ssize(options);
  if (count < MinOptions || count > MaxOptions) {
    Fail(tokens_.where, "a choice has {} to {} options, not {}", MinOptions, MaxOptions, count);
  }
  if (preselected < 0 || preselected >= count) Fail(tokens_.where, "there is no option {}", preselected);
  out_.Short(count).Short(preselected);
  for (const Option& option : options) {
    out_.Text(option.text);
    if (hasFlags) out_.Short(option.shownIf).Short(option.enabledIf);
  }
  return options;
}

void Operands::Choices() { WriteOptions(false, false); }
void Operands::FlaggedChoices() { WriteOptions(true, false); }

// `ask "Yes" go "No" stay` becomes EV_SEL_SET_FLAG, 2, 0, each text followed by two zeros for its
// absent conditions, EV_SEL_WAIT, EV_CHECK_NUMBER, 2 and the targets go and stay. The targets must
// keep the order of the options, since nothing else ties an answer to its label.
void Operands::WriteAsk() {
  out_.Short(AdventureEventHeader::EV_SEL_SET_FLAG);
  const std::vector<Option> options = WriteOptions(true, true);
  // 0 stands for no condition. There is always a last option here, because WriteOptions refuses
  // fewer than two.
  if (options.back().shownIf != 0 || options.back().enabledIf != 0) {
    Fail(tokens_.where, "the back button picks the last option, so it must always be available");
  }
  out_.Short(AdventureEventHeader::EV_SEL_WAIT).Short(NovaLib_EventHeader::EV_CHECK_NUMBER).Short(std::ssize(options));
  for (const Option& option : options) out_.Target(option.label);
}

// The field

std::pair<int, int> Operands::TakeCharacter() {
  // The order of the tests decides what a name means: the leader, a character of the map, a plain
  // number, a party member. A map's character therefore hides a member of the same name in that
  // map's scripts. A plain number means a map's character even when the scope has no map.
  const Token name = tokens_.Take("a character");
  if (name.text == "leader") return {LeaderKind, 0};
  if (const auto id = scope_.map ? scope_.map->FindCharacter(name.text) : std::nullopt) return {MapCharacterKind, *id};
  if (const auto id = ParseInt(name.text)) return {MapCharacterKind, *id};
  if (!names_.Has("member", name.text)) {
    Fail(name.where, "'{}' is not the leader, a party member or a character of this script's map", name.text);
  }
  const int member = names_.Value("member", name);
  // Member 0 is the leader, so that member's name and `leader` both give LeaderKind, 0, while
  // member 2 gives FollowerKind, 2.
  return {member == 0 ? LeaderKind : FollowerKind, member};
}

void Operands::Character() {
  const auto [kind, index] = TakeCharacter();
  out_.Short(kind).Short(index);
}

void Operands::MapCharacter() {
  const auto [kind, index] = TakeCharacter();
  // The kind is not written, so a member let through here would pass for the map's character of
  // the same number.
  if (kind != MapCharacterKind) Fail(tokens_.where, "expected a character of the map, not one of the party");
  out_.Short(index);
}

void Operands::Visibilities() {
  std::vector<std::pair<std::pair<int, int>, bool>> entries;
  while (!tokens_.AtEnd()) {
    const auto character = TakeCharacter();
    entries.emplace_back(character, ToBool(tokens_.Take("yes or no")));
  }
  if (std::ssize(entries) > MaxVisibilities) Fail(tokens_.where, "at most {} characters at once", MaxVisibilities);
  out_.Short(std::ssize(entries));
  for (const auto& [character, isVisible] : entries)
    out_.Short(character.first).Short(character.second).Bool(isVisible);
}

void Operands::Spot() {
  const Token spot = tokens_.Take("a spot");
  const auto numbers = ParseArea(spot.text);
  // Plain numbers without a map have no size to be checked against and are written as they stand.
  // Everything else, numbers on a known map included, goes through FindPlace.
  const Area area = numbers && !scope_.map ? *numbers : content_.FindPlace(spot, scope_.map).area;
  out_.Short(area.x).Short(area.y);
}

void Operands::MapAndSpot() {
  const Place place = content_.FindPlace(tokens_.Take("MAP.SPOT"), scope_.map);
  out_.Short(place.map).Short(place.area.x).Short(place.area.y);
}

void Operands::Encounter() {
  const Token table = tokens_.Take("an encounter");
  out_.Short(names_.Value("encounter", table));
  if (!scope_.map) return;
  // These are the two sources from which WriteZones makes its rows, so a table in neither has no
  // zone on this map. A script without a map skips the check.
  std::vector<Token> known = scope_.map->description.List("battles");
  for (const Record& zone : scope_.map->description.Children("zones")) known.push_back(zone.Get("encounter"));
  if (std::ranges::find(known, table.text, &Token::text) == known.end()) {
    Fail(table.where, "'{}' must be listed under 'battles' of map '{}'", table.text, scope_.map->name.text);
  }
}

void Operands::Shelves() {
  const std::vector<int> shelves = TakeAllNamed("shelf");
  if (std::ssize(shelves) > MaxShelves) Fail(tokens_.where, "a shop has at most {} shelves", MaxShelves);
  out_.Short(std::ssize(shelves));
  for (const int shelf : shelves) out_.Short(shelf);
}

void Operands::EffectMode() {
  // `looping` writes yes, no; `kept` writes no, no; neither word writes no, yes. Looping implies
  // kept, so `kept` is not read after `looping`.
  const bool loops = tokens_.Accept("looping");
  const bool isKept = loops || tokens_.Accept("kept");
  out_.Bool(loops).Bool(!isKept);
}

void Operands::EffectSlot() {
  const int slot = ToInt(tokens_.Take("an effect slot"));
  if (slot < 0 || slot >= EffectSlotCount) Fail(tokens_.where, "effect slots are 0 to {}", EffectSlotCount - 1);
  out_.Short(slot);
}

// Game data

void Operands::Subject() {
  Condition target;
  target.ParseSubject(names_, tokens_);
  out_.Short(target.side).Short(target.subject).Short(target.number);
}

void Operands::Assignment() {
  Condition target;
  target.ParseSubject(names_, tokens_);
  // This reads on from where ParseSubject stopped, so the two calls cannot trade places. The one
  // value then fills two fields.
  target.ParseValue(names_, tokens_);
  out_.Short(target.side).Short(target.subject).Short(target.number);
  out_.Short(target.type).Short(target.value).Short(target.value);
}

void Operands::Test() { out_.Test(Condition::Parse(names_, tokens_)); }

void Operands::ItemCounts() {
  std::vector<std::pair<int, int>> items;
  while (!tokens_.AtEnd()) {
    const int item = TakeNamed("item");
    items.emplace_back(item, ToInt(tokens_.Take("a count")));
  }
  out_.Short(std::ssize(items));
  for (const auto& [item, count] : items) out_.Short(item).Short(count);
}

// Battles

std::pair<int, int> Operands::TakeFighter() {
  const Token name = tokens_.Take("a party member, an enemy or nobody");
  if (name.text == "nobody") return {NoSide, -1};
  // Members are tried before enemies, so a name that both share means the member.
  if (names_.Has("member", name.text)) return {PartySide, names_.Value("member", name)};
  return {EnemySide, names_.Value("enemy", name)};
}

void Operands::BattleTrigger() {
  const int timing = TakeNamed("battle timing");
  const bool mayOverlap = tokens_.Accept("overlapping");
  std::vector<int> flags;
  bool isAny = false;
  if (tokens_.Accept("if")) {
    flags.push_back(names_.FlagTest(tokens_));
    // The word after the first flag settles how all of them are joined, and the loop accepts no
    // other: in `a and b or c` it stops before `or`, which stays in the tokens. A single flag
    // counts as joined by `and`.
    isAny = !tokens_.AtEnd() && tokens_.Peek().text == "or";
    while (tokens_.Accept(isAny ? "or" : "and")) flags.push_back(names_.FlagTest(tokens_));
  }
  // This word is taken before anything is written, because the yes or no for the flags and for the
  // test come ahead of both. `if a or b` without a `when` writes the overlap, the timing, yes, no,
  // 0, 1, a, b and a closing 0.
  const bool hasTest = tokens_.Accept("when");
  out_.Bool(mayOverlap).Short(timing).Bool(!flags.empty()).Bool(hasTest);
  if (!flags.empty()) {
    out_.Short(0).Short(isAny);
    for (const int flag : flags) out_.Short(flag);
    out_.Short(0);
  }
  if (hasTest) out_.Short(0).Test(Condition::Parse(names_, tokens_));
}

void Operands::BattleSkill() {
  out_.Bool(!tokens_.AtEnd());
  if (tokens_.AtEnd()) return;
  const auto [side, user] = TakeFighter();
  out_.Short(side).Short(user).Short(TakeNamed("skill"));
}

void Operands::BattleLines() {
  // With no lines this `no` is the whole output; the end mark follows only where there are lines
  // to close.
  out_.Bool(!tokens_.AtEnd());
  if (tokens_.AtEnd()) return;
  while (!tokens_.AtEnd()) {
    const auto [side, speaker] = TakeFighter();
    out_.Short(side).Short(speaker).Text(TakeText());
  }
  out_.Short(Eventer::EndOfList);
}

}  // namespace vellmoor::pack
