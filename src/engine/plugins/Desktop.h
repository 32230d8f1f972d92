// What the plug-ins may ask of the desktop around the game.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vellmoor {

/// A request that cannot be carried out throws. None of them waits for anything.
class Desktop {
 public:
  struct Reminder {
    std::string title, message;
    /// From the reminder before it; for the first, from now.
    std::chrono::milliseconds delay;
  };

  virtual ~Desktop() = default;

  /// Hands a web or mail address to the user's program for it.
  virtual void Open(const std::string& url) = 0;
  /// They are shown even if the game has quit by then.
  virtual void ScheduleReminders(const std::vector<Reminder>& reminders) = 0;
  /// Also those of earlier runs.
  virtual void CancelReminders() = 0;
  /// Some network is attached. Nothing is sent to find out.
  virtual bool IsOnline() const = 0;
};

}  // namespace vellmoor
