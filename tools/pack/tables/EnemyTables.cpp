/*
 * Writes the enemies and the groups in which they are met. Each write adds the next field of a
 * row, so the order of the calls is the layout, and moving one shifts the fields after it. Slots
 * that a source row leaves empty are filled, which keeps the slot sections the same length. Groups
 * name enemies by id, and the same id serves as an index into the "enemies" table when a skill's
 * user is looked up.
 */
#include "events/script/GEventHeader.h"
#include "tables/Tables.h"

namespace vellmoor::pack {
namespace {

constexpr size_t SkillsPerEnemy = 5;
constexpr size_t PatternLength = 5;
constexpr size_t StealSlots = 2;
// WriteEnemy writes one resistance for each of these, in this order.
constexpr const char* BadStates[] = {"poison", "burn",     "venom",   "tumble",   "paralysis",
                                     "sleep",  "freezing", "silence", "weakness", "curse"};

/// Writes a drop or a thing to steal: item, count and chance in percent.
void WriteLoot(Content& content, const std::optional<Record>& loot, Eventer& out) {
  if (loot) {
    RowWriter(content, *loot, out).Named("item", "item").Short("count", "1").Short("chance");
  } else {
    // Nothing to drop still takes three shorts, as many as the branch above, so the fields behind
    // it keep their places.
    out.Short(-1).Short(0).Short(0);
  }
}

void WriteEnemy(Content& content, const NamedRecord& enemy, Eventer& out) {
  const Record& row = enemy.columns;
  RowWriter columns(content, row, out);
  columns.Text("name").Long("hp").Short("attack").Short("defence");
  columns.Short("critical", "0").Short("combo", "0").Short("evasion", "0").Short("grade", "1");
  const Record resist = row.Child("resist");
  // A state without a value of its own takes "all", and 0 if that is absent too. With all: 20 and
  // poison: 50, poison gets 50 and the other nine get 20.
  for (const char* state : BadStates) RowWriter(content, resist, out).Short(state, resist.Get("all", "0").text);
  columns.Short("gold", "0").Long("exp", "0");
  WriteLoot(content, row.Has("drop") ? std::optional(row.Child("drop")) : std::nullopt, out);
  const std::vector<Token> skills = row.List("skills");
  RequireAtMost(row, "skills", skills.size(), SkillsPerEnemy);
  for (size_t slot = 0; slot < SkillsPerEnemy; ++slot) {
    out.Short(slot < skills.size() ? content.names.Value("skill", skills[slot]) : -1);
  }
  // The enemy's banter event is written under this same key.
  out.Name(enemy.name.text);
  columns.Named("motion", "motion", "jitter").Named("picture", "enemy_picture", enemy.name.text);
  out.Long(ToScaled(row.Get("lift", "0"), 1000)).Long(ToScaled(row.Get("shadow_y", "0"), 1000));
  // Fractions are stored in thousandths, so the default of 0.15 becomes 150.
  out.Short(ToScaled(row.Get("shadow_scale", "0.15"), 1000));
  columns.Short("effect_x", "0").Short("effect_y", "0").Named("effect", "effect");
}

/// The first of the group who knows the skill, and the skill's 1-based place in its list.
std::pair<int, int> FindSkillUser(Content& content, const std::vector<int>& group, const Token& skill) {
  // The order of the group decides: if two enemies know the skill, the one listed first is its
  // user. An id can index the table because DeclareRows counts its rows from 0.
  for (const int enemy : group) {
    const std::vector<Token> known = content.sources.GetTable("enemies")[enemy].columns.List("skills");
    for (int place = 0; place < std::ssize(known); ++place) {
      if (known[place].text == skill.text) return {enemy, place + 1};
    }
  }
  Fail(skill.where, "nobody in this group knows '{}'", skill.text);
}

/// A slot is pass, attack, guard, a skill, or two of the last three joined by "|" for a toss-up.
void WriteAction(Content& content, const std::vector<int>& group, const Token& slot, Eventer& out) {
  // SKILL stands for the name of any skill; the code below puts it in place of the real name to
  // find the action.
  static const std::map<std::string, int> Actions = {{"pass", 0},       {"attack", 1},       {"guard", 2},
                                                     {"SKILL", 3},      {"attack|SKILL", 4}, {"attack|guard", 5},
                                                     {"guard|SKILL", 6}};
  // Without a skill to look up, the place is 1 and the user is the first of the group.
  // "attack|guard" is found here as a whole.
  if (const auto plain = Actions.find(slot.text); plain != Actions.end()) {
    out.Short(plain->second).Short(1).Short(group.front());
    return;
  }
  const size_t skillStart = slot.text.find('|') + 1;  // 0 without a bar
  // "attack|fireball" has its bar at 6, so skillStart is 7 and the key is "attack|SKILL", action
  // 4. Plain "fireball" gives "SKILL", action 3. "fireball|attack" gives "fireball|SKILL", which
  // is not in the map: the skill has to come last.
  const auto action = Actions.find(slot.text.substr(0, skillStart) + "SKILL");
  if (action == Actions.end()) Fail(slot.where, "a toss-up is attack|guard, attack|SKILL or guard|SKILL");
  const auto [user, place] = FindSkillUser(content, group, {slot.text.substr(skillStart), slot.where});
  out.Short(action->second).Short(place).Short(user);
}

std::vector<int> ReadGroup(Content& content, const Record& row) {
  std::vector<int> group;
  for (const Token& enemy : row.List("enemies")) {
    if (!content.names.Has("enemy", enemy.text)) Fail(enemy.where, "there is no enemy called '{}'", enemy.text);
    // An enemy listed twice is kept twice.
    group.push_back(content.names.Value("enemy", enemy));
  }
  // WriteAction takes the first of the group without looking, so an empty group must not get past
  // this.
  if (group.empty()) Fail(row.Where(), "a group needs 'enemies'");
  return group;
}

void WriteGroup(Content& content, const Record& row, Eventer& out) {
  RowWriter columns(content, row, out);
  const std::vector<int> group = ReadGroup(content, row);
  out.Short(0);
  columns.Short("weight", "1").Named("element", "element", "none");
  for (const int enemy : group) out.Short(enemy);
  // The number of enemies is not written; this mark ends them.
  out.Short(Eventer::EndOfList);

  std::vector<Token> pattern = row.List("pattern");
  // A group without a pattern only attacks. This also keeps the size above 0 for the remainder
  // taken below.
  if (pattern.empty()) pattern.push_back({"attack", row.Where()});
  RequireAtMost(row, "pattern", pattern.size(), PatternLength);
  // A short pattern is repeated until the slots are full: attack, guard becomes attack, guard,
  // attack, guard, attack.
  for (size_t slot = 0; slot < PatternLength; ++slot) WriteAction(content, group, pattern[slot % pattern.size()], out);

  const std::vector<Record> steals = row.Children("steal");
  RequireAtMost(row, "steal", steals.size(), StealSlots);
  for (size_t slot = 0; slot < StealSlots; ++slot) {
    WriteLoot(content, slot < steals.size() ? std::optional(steals[slot]) : std::nullopt, out);
  }

  // Besides being written itself, this picks the default music and sound; a row that names its own
  // keeps them.
  const bool isBoss = ToBool(row.Get("boss", "no"));
  const EventRef events = content.FindEvent(row, "events", "battles");
  columns.Short("scale", "100");
  out.Short(0);
  columns.Named("background", "background").Named("music", "music", isBoss ? "boss" : "battle");
  columns.Named("sound", "sound", isBoss ? "boss_encounter" : "encounter");
  out.Short(Eventer::EndOfRecord).Bool(isBoss).Name(events.file).Name(events.name);
}

void WriteEncounters(Content& content, Eventer& out) {
  const Table& tables = content.sources.GetTable("encounters");
  // Counts the tables, not the groups that follow. A table with three groups yields three rows
  // that begin with the same encounter id.
  out.Short(std::ssize(tables));
  for (const auto& [name, table] : tables) {
    for (const Record& group : table.Children("groups")) {
      WriteGroup(content, group.WithDefaults(table), out.Short(content.names.Value("encounter", name)));
    }
  }
  out.Short(Eventer::EndOfList);
}

}  // namespace

void WriteEnemyTables(Content& content) {
  WriteRows(content, "ENEMY_DATA", GEventHeader::EV_DATA_LIST_ENEMY_DATA, content.sources.GetTable("enemies"),
            [&](const NamedRecord& row, Eventer& out) { WriteEnemy(content, row, out); });
  content.WriteList("ev_data", "ENCOUNT_TABLE_DATA", GEventHeader::EV_DATA_LIST_ENC_TABLE_DATA,
                    [&](Eventer& out) { WriteEncounters(content, out); });
}

}  // namespace vellmoor::pack
