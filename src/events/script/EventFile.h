#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/system/ByteReader.h"

namespace vellmoor {

/// One script, copied out of its file.
struct Eventer {
  /// Where each block starts in the code.
  std::vector<int> blockAdress;
  Bytes code;
};

/// A view of the bytes of an event file: a list of names, a directory and one record for each eventer.
class EventFile {
 public:
  /// Reads the names. Throws FormatError when they or the directory are cut short.
  explicit EventFile(ByteView bytes);

  /// In directory order.
  const std::vector<std::string>& Names() const { return names; }

  /// The last eventer of that name, or none. Throws FormatError when its record is not within the file.
  std::optional<Eventer> Find(std::string_view name) const;

 private:
  Eventer Extract(std::size_t index) const;

  std::vector<std::string> names;
  /// From the directory to the end of the file; the directory's offsets count from 1 here.
  ByteView body;
};

}  // namespace vellmoor
