#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace vellmoor::pack {

/// A place in a source file. Line 0 stands for the file as a whole.
struct Location {
  std::string file;
  int line = 0;

  std::string ToString() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
};

/// A fault in the content, worded for its author.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void Fail(const Location& where, fmt::format_string<Args...> format, Args&&... args) {
  throw PackError(where.ToString() + ": " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vellmoor::pack
