// The passes that turn tables/*.yaml into the game's data lists. A row's id is its position in its table.
#pragma once

#include "common/RowWriter.h"

namespace vellmoor::pack {

/// Gives every row's name its id, and reads the names listed under names/.
void DeclareNames(Content& content);

void WriteSkillTables(Content& content);
void WritePartyTables(Content& content);
void WriteEnemyTables(Content& content);
void WriteBanter(Content& content);
void WriteStoryTables(Content& content);

/// Writes the usual list of "ev_data": the row count, each row after its id, and the end mark.
void WriteRows(Content& content, const std::string& event, int command, const Table& rows,
               const std::function<void(const NamedRecord&, Eventer&)>& writeRow);

/// Fails when a list column holds more than `limit` entries.
void RequireAtMost(const Record& row, const std::string& column, size_t count, size_t limit);

}  // namespace vellmoor::pack
