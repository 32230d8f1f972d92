/*
 * Loads an XML resource, checks its root element and reads bounded numbers from it. Every fault
 * ends in `FailAt`, which throws with the file name and line; the text is kept beside the parsed
 * document to count those lines.
 */
#include "engine/tilemap/TiledFile.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace vellmoor {

TiledFile::TiledFile(const std::string& name, const char* extension, const char* rootName)
    : fileName(name + extension) {
  auto read = Resources::ReadText(name, extension);
  if (!read) throw DataError(fileName + ": the file is missing");
  text = std::move(*read);
  if (const auto result = document.load_buffer(text.data(), text.size()); !result)
    FailAt(result.offset, result.description());
  root = document.child(rootName);
  if (!root) FailAt(0, fmt::format("expected a <{}>", rootName));
}

int TiledFile::Number(pugi::xml_node element, const char* attribute, int least, int most) const {
  // A missing attribute is read as one below the least value, so the range check reports it too.
  // `least` must therefore be above the smallest int.
  const int number = element.attribute(attribute).as_int(least - 1);
  if (number < least || number > most) Fail(element, fmt::format("'{}' must be from {} to {}", attribute, least, most));
  return number;
}

void TiledFile::Fail(pugi::xml_node element, const std::string& message) const {
  FailAt(element.offset_debug(), message);
}

void TiledFile::FailAt(std::ptrdiff_t offset, const std::string& message) const {
  const auto line =
      1 + std::count(text.begin(), text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text)), '\n');
  throw DataError(fmt::format("{}:{}: {}", fileName, line, message));
}

}  // namespace vellmoor
