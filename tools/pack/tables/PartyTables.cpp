/*
 * Writes the tables about the party: its members, their items and equipment, their growth, and the
 * experience each level takes. Items and equipment are linked by a list that WriteItem fills and
 * WriteEquipment reads row by row, so ITEM_DATA has to be written before WEAPON_DATA. As
 * elsewhere, the order of the writes is the layout of a row.
 */
#include <algorithm>

#include "events/script/GEventHeader.h"
#include "tables/Tables.h"

namespace vellmoor::pack {
namespace {

constexpr size_t SkillsPerMember = 10;
constexpr size_t BonusesPerItem = 2;
constexpr size_t LevelCount = 99;
constexpr int LinearGrowth = 2;

void WriteMember(Content& content, const NamedRecord& member, Eventer& out) {
  RowWriter columns(content, member.columns, out);
  columns.Text("name").Named("element", "element", "none");
  out.Name(member.name.text).Short(content.names.Value("member", member.name));  // banter event, growth row
  columns.Sprite("sprite", member.name.text).Short("index", "0").Short("level", "1");
  columns.Named("weapon", "item").Named("armour", "item");
  const auto skills = member.columns.Child("skills").Pairs();
  RequireAtMost(member.columns, "skills", skills.size(), SkillsPerMember);
  for (const auto& [skill, level] : skills) out.Short(content.names.Value("skill", skill)).Short(ToInt(level));
  // Unused slots are written as pairs too, so a member with three skills gets seven pairs of -1
  // and 0.
  for (size_t slot = skills.size(); slot < SkillsPerMember; ++slot) out.Short(-1).Short(0);
}

void WriteGrowth(Content& content, Eventer& out) {
  const Table& members = content.sources.GetTable("members");
  out.Short(std::ssize(members)).Short(LinearGrowth);
  for (const NamedRecord& member : members) {
    out.Short(content.names.Value("member", member.name));
    // Each stat takes two shorts, first the gain per level and then the base, so a member's row is
    // its id and six numbers. Neither has a default, unlike most columns here.
    for (const char* stat : {"hp", "attack", "defence"}) {
      RowWriter(content, member.columns.Child("per_level"), out).Short(stat);
      RowWriter(content, member.columns.Child("base"), out).Short(stat);
    }
  }
  out.Short(Eventer::EndOfList);
}

void WriteExperience(Content& content, Eventer& out) {
  std::vector<Token> needs;
  for (const NamedRecord& curve : content.sources.GetTable("experience")) {
    // Each curve replaces the one before, so the last in the table is written. An empty table
    // leaves a count of 0.
    needs = curve.columns.List("to_next_level");
    if (needs.size() != LevelCount) Fail(curve.name.where, "expected {} entries, found {}", LevelCount, needs.size());
  }
  out.Short(std::ssize(needs));
  for (const Token& need : needs) {
    if (ToInt(need) <= 0) Fail(need.where, "every level must take some experience");
    out.Long(ToInt(need));
  }
  // The first mark stands where another level's need would, so it has to be a Long like them; the
  // second ends the list.
  out.Long(Eventer::EndOfRecord).Short(Eventer::EndOfList);
}

/// Appends the item to `equipment` if it can be worn.
void WriteItem(Content& content, const NamedRecord& item, Table& equipment, Eventer& out) {
  const Record& row = item.columns;
  const std::string kind = row.Get("kind").text;
  const bool isWorn = kind == "weapon" || kind == "armour";
  const int price = ToInt(row.Get("price", "0"));
  RowWriter columns(content, row, out);
  columns.Text("name").Named("kind", "item kind");
  // Unless the row says otherwise, items are ordered by id, which is their order in the source
  // table.
  columns.Short("order", std::to_string(content.names.Value("item", item.name)));
  columns.Text("text", "").Named("skill", "skill", "none");
  // The size before the item is appended is the id its row will get in WEAPON_DATA. For potion,
  // sword, tonic and shield the links are -1, 0, -1 and 1. Appending first would make each link
  // one too high.
  out.Short(isWorn ? std::ssize(equipment) : -1).Name("");
  if (isWorn) equipment.push_back(item);
  // An item with a price can be sold unless its row forbids it, and one without a price cannot
  // unless its row allows it.
  columns.Named("shelf", "shelf", "0").Short("price", "0").Bool("sellable", price > 0);
  // Half the price, rounded down: an item that costs 25 sells for 12.
  columns.Short("sell_price", std::to_string(price / 2)).Short("most", "99");
  out.Name("").Short(0);
  columns.Named("icon", "item_icon", "0").Bool("lasting", false);
  // Having a skill makes an item usable in battle, and being worn makes it unusable in the field,
  // unless the row sets these itself.
  columns.Bool("in_battle", row.Has("skill")).Bool("in_field", !isWorn);
}

void WriteEquipment(Content& content, const Record& item, Eventer& out) {
  const auto bonuses = item.Child("bonus").Pairs();
  RequireAtMost(item, "bonus", bonuses.size(), BonusesPerItem);
  for (const auto& [ability, value] : bonuses) out.Short(content.names.Value("ability", ability)).Short(ToInt(value));
  for (size_t slot = bonuses.size(); slot < BonusesPerItem; ++slot) {
    // An empty slot holds the id of the ability "none", not the -1 that marks empty slots in the
    // members' rows.
    out.Short(content.names.Value("ability", {"none", {}})).Short(0);
  }
  RowWriter(content, item, out).Named("effect", "effect", "none").Named("placement", "placement", "one_centre");
  // One yes or no is written for each member, in order of id. An item without 'for' suits
  // everyone; with only the second of three members listed it gives no, yes, no.
  std::set<int> wearers;
  for (const Token& member : item.List("for")) wearers.insert(content.names.Value("member", member));
  for (int member = 0; member < std::ssize(content.sources.GetTable("members")); ++member) {
    out.Bool(wearers.empty() || wearers.contains(member));
  }
}

}  // namespace

void WritePartyTables(Content& content) {
  using H = GEventHeader;
  Table equipment;
  WriteRows(content, "CHARA_DATA", H::EV_DATA_LIST_CHARA_DATA, content.sources.GetTable("members"),
            [&](const NamedRecord& row, Eventer& out) { WriteMember(content, row, out); });
  WriteRows(content, "ITEM_DATA", H::EV_DATA_LIST_ITEM_DATA, content.sources.GetTable("items"),
            [&](const NamedRecord& row, Eventer& out) { WriteItem(content, row, equipment, out); });
  WriteRows(content, "WEAPON_DATA", H::EV_DATA_LIST_WEAPON_DATA, equipment,
            [&](const NamedRecord& row, Eventer& out) { WriteEquipment(content, row.columns, out); });
  content.WriteList("ev_data", "GROW_DATA", H::EV_DATA_LIST_GROW_DATA,
                    [&](Eventer& out) { WriteGrowth(content, out); });
  content.WriteList("ev_data", "EXP_DATA", H::EV_DATA_LIST_EXP_DATA,
                    [&](Eventer& out) { WriteExperience(content, out); });
}

}  // namespace vellmoor::pack
