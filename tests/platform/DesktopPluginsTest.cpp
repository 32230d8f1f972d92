#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/ui/Button.h"
#include "framework/util/Util.h"
#include "platform/LocalNotification.h"
#include "platform/Review.h"
#include "platform/TavroEula.h"
#include "platform/TavroNews.h"
#include "platform/TavroOtoiawase.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using DesktopPlugins = EngineTest;

TEST(News, StaysOnTheScreenAndOffTheTitlesButtons) {
  const std::tuple<int, int, const char*, const char*> cases[] = {{1334, 750, "en", "News from"},
                                                                  {1000, 750, "ja", "荒野だより"},
                                                                  {640, 360, "zh_CN", "News from"},
                                                                  {3500, 1500, "en", "News from"}};
  for (const auto& [width, height, language, heading] : cases) {
    Driver driver({.engine = {.width = width, .height = height, .deviceLanguage = language}});
    StartGame();
    driver.Run("until-scene TitleScene\nwait 150\npress A");
    EXPECT_TRUE(driver.Shows(heading)) << language;
    const Rect panel = World::Root().Find("NewsPanel/Plate")->WorldRect();
    EXPECT_TRUE(panel.x > 0 && panel.y > 0) << width;
    // Passing true takes in inactive buttons too, so the panel also keeps off those that are
    // hidden at the moment.
    for (const Button* button : World::Root().Find("CanvasTitle")->GetComponentsInChildren<Button>(true))
      EXPECT_FALSE(panel.Overlaps(button->GetNode().WorldRect())) << width << ' ' << button->GetNode().name;
  }
}

TEST_F(DesktopPlugins, AHealthyRunWarnsOfNothingAndRemindsOnlyWhileAway) {
  BootToTitle();
  driver.Run("pause");
  EXPECT_FALSE(World::FindComponent<TavroNews>()->CheckNowShow());
  driver.Run("resume");
  EXPECT_TRUE(World::FindComponent<TavroNews>()->CheckNowShow());
  RunPlay("new-game.play");
  EXPECT_FALSE(driver.Shows("News from"));

  driver.Run("pause");
  // Pausing and quitting both leave one reminder behind, and coming back by resume or restart
  // clears it.
  ASSERT_EQ(driver.desktop.reminders.size(), 1u);
  EXPECT_EQ(driver.desktop.reminders[0].delay, 60s);
  driver.Run("resume");
  EXPECT_TRUE(driver.desktop.reminders.empty());
  driver.GetEngine().Quit();
  EXPECT_EQ(driver.desktop.reminders.size(), 1u);
  driver.Restart();
  EXPECT_TRUE(driver.desktop.reminders.empty());
  for (const Log::Entry& entry : driver.log.entries) EXPECT_LT(entry.level, Log::Level::Warning) << entry.text;
}

TEST_F(DesktopPlugins, FailingOnesBreakNoFramePauseOrQuit) {
  // Both plugins throw at each call, and the script then passes through start, play, pause, resume
  // and restart. The log line proves that the failure was met and not just avoided.
  for (const char* name : {TavroNews::PLUGIN_CLASS, LocalNotification::PLUGIN_CLASS})
    PluginHost::Register(name, [](const PluginCall&) -> PluginValue { throw std::runtime_error("out of order"); });
  StartGame();
  driver.Run("include new-game.play\npause\nresume\nrestart");
  EXPECT_TRUE(driver.log.Contains("almOn: out of order"));
}

TEST_F(DesktopPlugins, OpenTheAddressesOfTheSettingsInTheGamesLanguage) {
  TavroOtoiawase::Otoiawase(0);
  Review::RequestReview(true);
  // Changes the language between two identical requests, so the second mail must have a Japanese
  // subject; %E3%81%AB is one kana in percent-encoded UTF-8.
  PluginHost::CallStatic("tavro.novareef.locale_lib.LocaleManager", "SetLocale", {std::string("ja")});
  TavroOtoiawase::Otoiawase(0);
  EXPECT_THAT(driver.desktop.opened,
              ElementsAre(testing::StartsWith("mailto:vellmoor@example.org?subject=About%20Vellmoor%20%28vellmoor"),
                          "https://store.example.org/games/org.example.vellmoor",
                          testing::HasSubstr("subject=Vellmoor%E3%81%AB")));
}

TEST_F(DesktopPlugins, TheLicenceIsNewUntilItHasBeenSeen) {
  EXPECT_EQ(TavroEula::GetVersion(), "1.0");
  TavroEula licence;
  licence.Create();
  EXPECT_TRUE(licence.CheckUpCheck());
  // Marks the current version as seen, which turns the same check from true to false.
  licence.UpCheckOK();
  EXPECT_FALSE(licence.CheckUpCheck());
}

TEST_F(DesktopPlugins, TheHostAnswersForTheDesktop) {
  EXPECT_FALSE(Util::IsCheckAccess());
  driver.desktop.isOnline = true;
  EXPECT_TRUE(Util::IsCheckAccess());
  EXPECT_EQ(Util::GetCurrentContext(), PluginValue(PluginActivity()));
  EXPECT_EQ(Util::GetAndroidSDKVersion(), 0);
  Util::PermissionResultSet("Capture", "Yes", "No");
  // Has to come before ChangeAspect, which does write to the log.
  EXPECT_TRUE(driver.log.entries.empty());
  Util::ChangeAspect(375);
  // The width follows from the height in a 1334 by 750 shape: 375 * 1334 / 750 = 667.
  EXPECT_EQ(driver.pluginCalls.back().ToString(), "PlayerActivityHost.setResolution(667, 375, true)");
  EXPECT_TRUE(driver.log.Contains("fixed at start"));
}

}  // namespace
}  // namespace vellmoor
