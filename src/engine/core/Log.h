// The developer's log. It is quiet in a healthy run: an error means a fault in code or data, and fails any play.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vellmoor {

/// A fault in a data file. The text names the file and, where there is one, the line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  struct Entry {
    Level level;
    std::string text;
  };

  // Debug and Info reach the terminal only when SPDLOG_LEVEL asks for them.
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(Level level, std::string text);

  /// While one exists, the log goes into it and nowhere else. The newest one wins.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;

    bool Contains(std::string_view part) const;
    /// Removes the errors and returns their texts, one a line.
    std::string TakeErrors();

    std::vector<Entry> entries;

   private:
    Capture* outer;
  };
};

}  // namespace vellmoor
