// The bridge to the plug-in that schedules and cancels reminder notifications.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellmoor {

/// Delays are seconds from now. A failure of the plug-in is logged by its host and goes no further.
class LocalNotification {
 public:
  static constexpr const char* PLUGIN_CLASS = "jp.co.nova_reef.localnotification.localNotification";

  /// Nothing is scheduled before this call.
  static void NotificationOK() { m_notification_ok = true; }
  /// Schedules nothing when the lists differ in length.
  static void SetNotification(const std::vector<std::string>& titles, const std::vector<std::string>& messages,
                              std::vector<std::int64_t> delays);
  static void SetNotification(const std::string& title, const std::string& message, std::int64_t delay);
  static void DeleteNotification();
  static void Notification_Resume() { DeleteNotification(); }
  /// Replaces whatever is scheduled by the same reminder three times.
  static void Notification_Suspend(const std::string& title, const std::string& message, std::int64_t delay1,
                                   std::int64_t delay2, std::int64_t delay3);
  static void Log(const std::string& message);

  static inline bool m_notification_ok = false;
};

}  // namespace vellmoor
