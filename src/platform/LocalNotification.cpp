/*
 * Passes batches of timed notifications to the platform's plug-in. Callers give each delay in
 * seconds from now, while the plug-in receives gaps in milliseconds. The single form wraps its
 * values into lists of one, and Notification_Suspend replaces whatever was pending.
 */
#include "platform/LocalNotification.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/plugins/PluginHost.h"

namespace vellmoor {

namespace {

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

void LocalNotification::SetNotification(const std::vector<std::string>& titles,
                                        const std::vector<std::string>& messages, std::vector<std::int64_t> delays) {
  // The lists are read in parallel, so a batch of unequal lengths is dropped whole.
  if (!m_notification_ok || titles.size() != messages.size() || titles.size() != delays.size()) return;
  // The plug-in counts each delay from the notification before it.
  std::adjacent_difference(delays.begin(), delays.end(), delays.begin());
  // Delays of 60, 180 and 600 have become gaps of 60, 120 and 420, and are sent as 60000, 120000
  // and 420000. Callers must list them in rising order, or a gap turns negative.
  for (std::int64_t& delay : delays) delay *= kMillisecondsPerSecond;
  PluginHost::CallStatic(PLUGIN_CLASS, "almOn", {PluginActivity(), titles, messages, delays});
}

void LocalNotification::SetNotification(const std::string& title, const std::string& message, std::int64_t delay) {
  SetNotification(std::vector{title}, std::vector{message}, std::vector{delay});
}

void LocalNotification::DeleteNotification() { PluginHost::CallStatic(PLUGIN_CLASS, "almOff", {PluginActivity()}); }

void LocalNotification::Notification_Suspend(const std::string& title, const std::string& message, std::int64_t delay1,
                                             std::int64_t delay2, std::int64_t delay3) {
  // Removes the earlier batch first, so repeated calls do not pile up.
  DeleteNotification();
  SetNotification({title, title, title}, {message, message, message}, {delay1, delay2, delay3});
}

void LocalNotification::Log(const std::string& message) { vellmoor::Log::Debug("{}", message); }

}  // namespace vellmoor
