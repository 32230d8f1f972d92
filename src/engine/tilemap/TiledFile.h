// An XML file of the Tiled editor, whose faults are reported with their line.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace vellmoor {

class TiledFile {
 public:
  /// Throws `DataError`, as do the checks below.
  TiledFile(const std::string& name, const char* extension, const char* rootName);

  /// The attribute, which must be a whole number within the bounds.
  int Number(pugi::xml_node element, const char* attribute, int least, int most) const;
  [[noreturn]] void Fail(pugi::xml_node element, const std::string& message) const;

  pugi::xml_node root;

 private:
  [[noreturn]] void FailAt(std::ptrdiff_t offset, const std::string& message) const;

  std::string fileName, text;
  pugi::xml_document document;
};

}  // namespace vellmoor
