#pragma once

#include <string>
#include <vector>

#include "events/system/ByteReader.h"

namespace vellmoor {

/// The texts of one event file in one language. Commands name them by line number, counting from 1.
using StringTable = std::vector<std::string>;

/// Lines that the header promises but the file lacks are empty. Throws FormatError on an impossible header.
StringTable ParseStringTable(ByteView file, bool isEnglish);

}  // namespace vellmoor
