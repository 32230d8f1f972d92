// The desktop as tests and plays have it: it notes what it is asked, and opens and starts nothing.
#pragma once

#include "engine/plugins/Desktop.h"

namespace vellmoor {

class RecordingDesktop final : public Desktop {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  void ScheduleReminders(const std::vector<Reminder>& more) override { reminders.insert(reminders.end(), more.begin(), more.end()); }
  void CancelReminders() override { reminders.clear(); }
  bool IsOnline() const override { return isOnline; }

  std::vector<std::string> opened;
  /// Those still pending.
  std::vector<Reminder> reminders;
  bool isOnline = false;
};

}  // namespace vellmoor
