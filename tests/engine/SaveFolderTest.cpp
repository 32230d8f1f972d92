/*
 * Checks in one table how SaveFolder::Choose goes through two environment values and the user
 * database, where a value that is null, empty or not an absolute path gives way to the next
 * source.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/storage/Resources.h"

namespace vellmoor {
namespace {

TEST(SaveFolder, FollowsTheDataHomeTheHomeAndTheUserDatabaseInTurn) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* userHome;  ///< From the user database.
    std::optional<std::filesystem::path> chosen;
  };
  // A data home gets "vellmoor" appended, a home ".local/share/vellmoor". With "", "ann" and
  // "/home/bob" the first is empty and the second relative, so the third is chosen.
  const Case cases[] = {
      {"/data", "/home/ann", "/home/bob", "/data/vellmoor"},
      {"/data/", "/home/ann", "/home/bob", "/data/vellmoor"},
      {nullptr, "/home/ann", "/home/bob", "/home/ann/.local/share/vellmoor"},
      {"", "/home/ann", "/home/bob", "/home/ann/.local/share/vellmoor"},
      {"data", "/home/ann", "/home/bob", "/home/ann/.local/share/vellmoor"},
      {nullptr, nullptr, "/home/bob", "/home/bob/.local/share/vellmoor"},
      {nullptr, "", "/home/bob", "/home/bob/.local/share/vellmoor"},
      {"", "ann", "/home/bob", "/home/bob/.local/share/vellmoor"},
      {nullptr, nullptr, nullptr, std::nullopt},
      {nullptr, nullptr, "", std::nullopt},
      {"", "", "bob", std::nullopt},
  };
  for (const Case& each : cases) {
    const auto chosen = SaveFolder::Choose(each.dataHome, each.home, [&] { return each.userHome; });
    // A null pointer cannot be formatted as a string, and the quotes tell an empty value from an
    // unset one.
    const auto shown = [](const char* value) { return value ? fmt::format("\"{}\"", value) : std::string("unset"); };
    const std::string environment = fmt::format("XDG_DATA_HOME {}, HOME {}, user database {}", shown(each.dataHome),
                                                shown(each.home), shown(each.userHome));
    EXPECT_EQ(chosen, each.chosen) << environment;
  }
}

}  // namespace
}  // namespace vellmoor
