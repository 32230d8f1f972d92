/*
 * Checks that reminders reach the plugin only once they are allowed, and in the form it expects.
 */
#include <gtest/gtest.h>

#include "platform/LocalNotification.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using Reminders = EngineTest;

TEST_F(Reminders, GoToThePluginAsGapsInMillisecondsOnceAllowed) {
  // The flag is static and may still be set from an earlier test.
  LocalNotification::m_notification_ok = false;
  LocalNotification::Notification_Suspend("title", "text", 60, 180, 600);
  ASSERT_EQ(driver.pluginCalls.size(), 1u);
  EXPECT_EQ(driver.pluginCalls[0].method, "almOff");

  LocalNotification::NotificationOK();
  // One title for two times does not match, so no call is made.
  LocalNotification::SetNotification({"title"}, {"text"}, std::vector<std::int64_t>{1, 2});
  EXPECT_EQ(driver.pluginCalls.size(), 1u);
  LocalNotification::Notification_Suspend("title", "text", 60, 180, 600);
  EXPECT_EQ(driver.pluginCalls.back().method, "almOn");
  // Times of 60, 180 and 600 seconds become gaps of 60, 120 and 420.
  EXPECT_EQ(driver.pluginCalls.back().arguments.back(), PluginValue(std::vector<std::int64_t>{60'000, 120'000, 420'000}));
}

}  // namespace
}  // namespace vellmoor
