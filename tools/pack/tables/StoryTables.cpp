/*
 * Writes what the player is shown of the story: chapters, goals, tips and the portraits of
 * speakers. Goals are nested in chapters in the sources but go into one flat list, where each row
 * carries the index of its chapter. Goals and portraits are counted before the first row is
 * written, since the count comes first in the list.
 */
#include "events/script/GEventHeader.h"
#include "tables/Tables.h"

namespace vellmoor::pack {
namespace {

/// A goal is revealed when the one before it is done, unless it says otherwise.
void WriteGoals(Content& content, Eventer& out) {
  const Table& chapters = content.sources.GetTable("chapters");
  int total = 0;
  for (const NamedRecord& chapter : chapters) total += std::ssize(chapter.columns.Children("goals"));
  out.Short(total);
  // Is not reset between chapters: the very first goal shows at once, but the first goal of the
  // second chapter waits for the last of the first.
  std::string previous = "always";
  for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
    // Starts again in each chapter, so two chapters with two goals each are numbered 1, 2, 1, 2.
    int number = 0;
    for (const Record& goal : chapters[chapter].columns.Children("goals")) {
      const Place place = content.FindPlace(goal.Get("at"), nullptr);
      out.Short(++number).Short(chapter);  // The menu shows this number.
      RowWriter(content, goal, out).Text("text").FlagTest("revealed_if", previous).FlagTest("done_if");
      out.Short(place.map).Short(place.area.x).Short(place.area.y);
      previous = goal.Get("done_if").text;
    }
  }
  out.Short(Eventer::EndOfList);
}

void WriteTip(Content& content, const Record& tip, Eventer& out) {
  RowWriter(content, tip, out).Text("text").Named("after", "tip kind", "any");
  for (const Token& flag : tip.List("if_any")) out.Short(content.names.FlagTest(flag));
  // The number of flags is not written; this 0 ends them, and stands alone if the tip has none.
  out.Short(0);
}

void WritePortraits(Content& content, Eventer& out) {
  Table portraits;
  std::set<std::string> shownNames;
  for (const NamedRecord& speaker : content.sources.GetTable("speakers")) {
    const Token name = speaker.columns.Get("name");
    // Speakers without a face are left out before the check below, so they may share a shown name
    // with another.
    if (speaker.columns.Get("face", "").text == "none") continue;
    // The shown name, not the speaker's key, is what the row carries, so it has to tell the faces
    // apart.
    if (!shownNames.insert(name.text).second) Fail(name.where, "two faces cannot share the name '{}'", name.text);
    portraits.push_back(speaker);
  }
  out.Short(std::ssize(portraits));
  for (const auto& [key, row] : portraits) {
    // The default picture goes by the key: the speaker "guard" uses portraits/guard, whatever name
    // is shown.
    RowWriter(content, row, out).Text("name").Sprite("face", "portraits/" + key.text).Short("index", "0");
  }
}

}  // namespace

void WriteStoryTables(Content& content) {
  using H = GEventHeader;
  WriteRows(content, "CHAPTER_BIG_DATA", H::EV_DATA_LIST_CHAPTER_BIG_DATA, content.sources.GetTable("chapters"),
            [&](const NamedRecord& row, Eventer& out) {
              RowWriter(content, row.columns, out).Text("title").FlagTest("done_if");
            });
  content.WriteList("ev_data", "CHAPTER_SMALL_DATA", H::EV_DATA_LIST_CHAPTER_SMALL_DATA,
                    [&](Eventer& out) { WriteGoals(content, out); });
  WriteRows(content, "TIPS_DATA", H::EV_DATA_LIST_TIPS_DATA, content.sources.GetTable("tips"),
            [&](const NamedRecord& row, Eventer& out) { WriteTip(content, row.columns, out); });
  content.WriteList("ev_talk_c", "TALK_CHARA_IMAGE", H::EV_TALK_CHARA_IMAGE,
                    [&](Eventer& out) { WritePortraits(content, out); });
}

}  // namespace vellmoor::pack
