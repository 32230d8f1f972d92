// The input is a string table.
#include "events/script/StringTable.h"
#include "fuzz/FuzzTarget.h"

namespace vellmoor {
namespace {

class StringTableTarget : public FuzzTarget {
 public:
  std::vector<Bytes> Seeds() override {
    std::vector<Bytes> seeds;
    for (const std::string& name : BinNames("ev_str_")) seeds.push_back(BinFile(name));
    return seeds;
  }

  void Run(ByteView input) override {
    driver.log.entries.clear();
    try {
      for (const bool isEnglish : {false, true}) ParseStringTable(input, isEnglish);
    } catch (const FormatError&) {
      // The parser's way to refuse a file.
    }
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> CreateStringTableTarget() { return std::make_unique<StringTableTarget>(); }

}  // namespace vellmoor
