/*
 * Calls the platform bridges directly and compares the recorded plugin calls, written out as text,
 * with the exact sequence the plugins should receive. Stub classes stand in for plugins whose
 * answers matter.
 */
#include <gmock/gmock.h>

#include "platform/Review.h"
#include "platform/TavroEula.h"
#include "platform/TavroNews.h"
#include "platform/TavroOtoiawase.h"
#include "support/EngineTest.h"

namespace vellmoor {
namespace {

class Bridges : public EngineTest {
 protected:
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const PluginCall& call : driver.pluginCalls) calls.push_back(call.ToString());
    return calls;
  }
};

// The first Show comes before Create and makes no call, and the repeated Show adds none. After
// RequestDestroy has hidden the view, neither Hide nor OnResume may reach the plugin again, so the
// list ends with a single adv_view_off.
TEST_F(Bridges, ShowAndHideTheNewsOnceEachAndNeverAfterItIsDismissed) {
  PluginHost::Register(TavroNews::PLUGIN_CLASS, [](const PluginCall&) { return PluginValue(); });
  TavroNews& news = *Node::Create("Title")->AddComponent<TavroNews>();
  news.Show();
  news.Create("en");
  news.Show();
  news.Show();
  news.RequestDestroy();
  news.Hide();
  news.OnResume();
  EXPECT_THAT(Calls(), testing::ElementsAre("game.tavro.newsview.tavroAdvPop.new(activity, \"en\")",
                                            "game.tavro.newsview.tavroAdvPop.adv_view(50, 600)",
                                            "game.tavro.newsview.tavroAdvPop.adv_view_off()"));
}

TEST_F(Bridges, PassWhatThePluginsExpect) {
  // The stub's answer has to come back unchanged from GetVersion.
  PluginHost::Register(TavroEula::LICENCE_CLASS, [](const PluginCall&) { return PluginValue(std::string("2.1")); });
  EXPECT_EQ(TavroEula::GetVersion(), "2.1");
  TavroOtoiawase::Otoiawase(0);
  Review::RequestReview(false);
  EXPECT_THAT(Calls(), testing::ElementsAre("game.tavro.eula.EulaActivity.getEulaVer(activity)",
                                            "game.tavro.sendmail.SendMail.otoiawase(activity, \"vellmoor\", \"\")",
                                            "system.UrlOpener.open(\"market://details?id=org.example.vellmoor\")"));
}

}  // namespace
}  // namespace vellmoor
