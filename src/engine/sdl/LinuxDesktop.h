// The real desktop, reached through xdg-open and notify-send. They are started directly, never through a shell.
#pragma once

#include <filesystem>

#include "engine/plugins/Desktop.h"

namespace vellmoor {

/// Reminders are held by a detached process that sleeps on a named pipe. Any run of the game cancels them by writing
/// to that pipe, so no process id is ever stored or signalled.
class LinuxDesktop final : public Desktop {
 public:
  /// The pipe goes into $XDG_RUNTIME_DIR or, without one, into this folder.
  explicit LinuxDesktop(const std::filesystem::path& spareFolder);

  void Open(const std::string& url) override;
  void ScheduleReminders(const std::vector<Reminder>& reminders) override;
  void CancelReminders() override;
  bool IsOnline() const override;

 private:
  std::filesystem::path pipePath;
};

}  // namespace vellmoor
