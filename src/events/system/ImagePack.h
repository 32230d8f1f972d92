#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/system/ByteReader.h"

namespace vellmoor {

/// Several PNG or JPEG pictures behind a small index, as the "Bin/img_*" files hold them.
struct ImagePack {
  struct Entry {
    std::size_t offset;
    std::size_t size;
  };

  /// Both parsers throw FormatError unless every entry lies inside the data block.
  static ImagePack Parse(ByteView file);
  static ImagePack ParseNamed(ByteView file);

  /// The picture file of an entry, or none for an index that the pack lacks.
  std::optional<ByteView> Picture(int index) const;

  Bytes resourceData;
  std::vector<Entry> resourcePos;
  /// Only a named pack has any.
  std::vector<std::string> resourceName;
};

}  // namespace vellmoor
