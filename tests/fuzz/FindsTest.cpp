// Replays the inputs that once broke the game: finds/TARGET/WHAT.
#include <gtest/gtest.h>

#include <fstream>

#include "fuzz/FuzzTarget.h"

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

// The paths stay relative, as in "events/name", because the test takes the target from the folder.
std::vector<std::string> Finds() {
  std::vector<std::string> finds;
  for (const auto& entry : fs::recursive_directory_iterator(VELLMOOR_FINDS))
    if (entry.is_regular_file()) finds.push_back(entry.path().lexically_relative(VELLMOOR_FINDS));
  // Directory order is unspecified; sorting keeps the numbering of the tests stable.
  std::ranges::sort(finds);
  return finds;
}

using Find = testing::TestWithParam<std::string>;

TEST_P(Find, DoesNoHarm) {
  const fs::path find = GetParam();
  std::ifstream file(VELLMOOR_FINDS / find, std::ios::binary);
  const Bytes input(std::istreambuf_iterator<char>(file), {});
  // The folder must bear a name that Create knows, since Create returns null for others.
  EXPECT_NO_THROW(FuzzTarget::Create(find.parent_path().string())->Run(input));
}

INSTANTIATE_TEST_SUITE_P(, Find, testing::ValuesIn(Finds()));

}  // namespace
}  // namespace vellmoor
