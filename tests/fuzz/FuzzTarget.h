// What libFuzzer feeds, and what the tests replay its finds through (docs/testing.md).
#pragma once

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "events/system/ByteReader.h"

namespace vellmoor {

/// One way in for outside bytes. The game may log whatever it likes about them; a crash, a hang, an exception or a
/// sanitizer's report is a find.
class FuzzTarget {
 public:
  /// Null for a name that no target has.
  static std::unique_ptr<FuzzTarget> Create(std::string_view name);

  virtual ~FuzzTarget() = default;

  /// Sound inputs, taken from the built data.
  virtual std::vector<Bytes> Seeds() = 0;
  virtual void Run(ByteView input) = 0;
  /// Changes the input in a way that blind mutation seldom would; false leaves it to libFuzzer.
  virtual bool Mutate(Bytes& /*input*/, std::minstd_rand& /*dice*/) const { return false; }

 protected:
  FuzzTarget();

  /// The names, without their folder, of the built files in "Bin/" that start so.
  static std::vector<std::string> BinNames(std::string_view prefix);
  static Bytes BinFile(const std::string& name);
  /// Does all of drawing but the painting.
  static void Draw();

  /// Laid over the built data.
  TemporaryFolder overlay;
  Driver driver;
};

std::unique_ptr<FuzzTarget> CreateEventTarget();
std::unique_ptr<FuzzTarget> CreateImagePackTarget();
std::unique_ptr<FuzzTarget> CreateMessageTarget();
std::unique_ptr<FuzzTarget> CreateSaveTarget();
std::unique_ptr<FuzzTarget> CreateStringTableTarget();

inline void AppendShort(Bytes& bytes, int value) {
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  bytes.push_back(static_cast<std::uint8_t>(value));
}

}  // namespace vellmoor
