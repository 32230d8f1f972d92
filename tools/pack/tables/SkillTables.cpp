/*
 * Splits each skill over three lists: its main row, the rows of its effects, and the condition for
 * its use. WriteSkill collects the effects of all skills in one table and stores their indexes,
 * and WriteRows then numbers that table the same way from 0. SKILL_DATA must therefore be written
 * before SKILL_EF_DATA, or there would be no effects to write.
 */
#include "events/script/GEventHeader.h"
#include "tables/Tables.h"

namespace vellmoor::pack {
namespace {

constexpr size_t EffectsPerSkill = 5;

/// Appends the skill's effect rows to `effects` as it goes. Its condition row has the skill's own id.
void WriteSkill(Content& content, const NamedRecord& skill, Table& effects, Eventer& out) {
  RowWriter columns(content, skill.columns, out);
  const std::vector<Record> own = skill.columns.Children("does");
  RequireAtMost(skill.columns, "does", own.size(), EffectsPerSkill);
  columns.Text("name");
  for (size_t slot = 0; slot < EffectsPerSkill; ++slot) {
    // The size is read before the effect is appended, so it is the id of the row about to be
    // added. If the first skill has two effects and the second has one, their slots are 0, 1, -1,
    // -1, -1 and 2, -1, -1, -1, -1.
    out.Short(slot < own.size() ? std::ssize(effects) : -1);
    // The effect carries its skill's name because WriteRows takes the place of each row from it.
    if (slot < own.size()) effects.push_back({skill.name, own[slot]});
  }
  columns.Bool("evadable", false).Named("effect", "effect").Named("placement", "placement", "one_centre");
  columns.Text("log", "").Text("shout", "").Text("text", "");
  out.Short(content.names.Value("skill", skill.name)).Short(0);
  columns.Named("icon", "skill_icon", "0");
  out.Bool(skill.columns.Has("shout"));
  columns.Bool("answered", false);
}

void WriteEffect(Content& content, const Record& effect, Eventer& out) {
  RowWriter columns(content, effect, out);
  columns.Named("target", "target", "foe").Named("kind", "calculation", "none").Named("using", "ability", "attack");
  columns.Long("power", "0").Named("element", "element", "none");
  // The game applies resistances to an element only when its power is not 0.
  columns.Short("element_power", effect.Has("element") ? "100" : "0").Short("critical", "0");
  // Naming a state is enough to give it a rate of 100; the row may set another. Without a state
  // the rate is 0.
  columns.Named("state", "state", "none").Short("state_rate", effect.Has("state") ? "100" : "0");
  columns.Named("resist", "state", "none").Short("resist_change", "0").Named("buff", "buff", "none");
  columns.Named("cure", "state", "none").Named("special", "special", "none").Short("recoil", "0");
}

void WriteCondition(Content& content, const Record& skill, Eventer& out) {
  RowWriter columns(content, skill, out);
  columns.Text("condition_text", "");
  // A skill without 'when' still writes a test, an empty one, so that the fields after it stay in
  // place.
  out.Test(skill.Has("when") ? Condition::Parse(content.names, skill.Get("when")) : Condition());
  // A limit is a kind and a number, such as "cooldown 3". The default has the same form, so skills
  // without a limit take the same path. A third word is an error.
  Tokens limit(skill.Get("limit", "none 0"));
  out.Short(content.names.Value("limit", limit.Take("uses, cooldown or turns"))).Short(ToInt(limit.Take("a number")));
  limit.ExpectEnd();
  columns.Bool("counts_anew", false);
}

}  // namespace

void WriteSkillTables(Content& content) {
  const Table& skills = content.sources.GetTable("skills");
  Table effects;
  WriteRows(content, "SKILL_DATA", GEventHeader::EV_DATA_LIST_SKILL_DATA, skills,
            [&](const NamedRecord& row, Eventer& out) { WriteSkill(content, row, effects, out); });
  WriteRows(content, "SKILL_EF_DATA", GEventHeader::EV_DATA_LIST_SKILL_EF_DATA, effects,
            [&](const NamedRecord& row, Eventer& out) { WriteEffect(content, row.columns, out); });
  WriteRows(content, "SKILL_FLAG_DATA", GEventHeader::EV_DATA_LIST_SKILL_FLG_DATA, skills,
            [&](const NamedRecord& row, Eventer& out) { WriteCondition(content, row.columns, out); });
}

}  // namespace vellmoor::pack
