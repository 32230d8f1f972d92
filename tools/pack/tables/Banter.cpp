#include "events/script/GEventHeader.h"
#include "tables/Tables.h"

namespace vellmoor::pack {
namespace {

// In the order in which the battle reads them.
constexpr std::string_view MemberLines =
    "attack critical guard escape hit hit_guarding hit_critical hit_element guarded healed";
constexpr std::string_view EnemyLines =
    "attack critical guard hit hit_guarding hit_critical hit_element guarded healed escape";

/// Writes one event for each row, and appends its lines to `answers`, the shared table of replies to harmless skills.
void WriteSide(Content& content, const std::string& table, const std::string& file, int command, std::string_view lines,
               Table& answers) {
  for (const NamedRecord& fighter : content.sources.GetTable(table)) {
    const Record banter = fighter.columns.Child("banter");
    content.WriteList(file, fighter.name.text, command, [&](Eventer& out) {
      for (const std::string& line : Split(lines, ' ')) out.Text(banter.Get(line, ""));
      out.Short(std::ssize(answers)).Short(0);
    });
    answers.push_back({fighter.name, banter});
  }
}

}  // namespace

void WriteBanter(Content& content) {
  Table answers;
  WriteSide(content, "members", "ev_talk_p", GEventHeader::EV_SET_BT_TALK_PLAYER, MemberLines, answers);
  WriteSide(content, "enemies", "ev_talk_e", GEventHeader::EV_SET_BT_TALK_ENEMY, EnemyLines, answers);
  WriteRows(content, "SKILL_EX_TALK_DATA", GEventHeader::EV_DATA_LIST_SKILL_EX_TALK_DATA, answers,
            [](const NamedRecord& row, Eventer& out) { out.Text(row.columns.Get("taunted", "")); });
}

}  // namespace vellmoor::pack
