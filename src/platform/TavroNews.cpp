/*
 * Keeps one plug-in object and a flag for whether the pop-up is up, so that a repeated Show or
 * Hide does not reach the plug-in again. Show does nothing before Create or after RequestDestroy.
 */
#include "platform/TavroNews.h"

#include "engine/core/Application.h"

namespace vellmoor {
namespace {

// Where the pop-up stands, in screen pixels.
constexpr int kFromLeft = 50;
constexpr int kFromBottom = 150;

}  // namespace

void TavroNews::Create(const std::string& locale) {
  m_news_show = false;
  if (!m_tavro_adv_pop) m_tavro_adv_pop = PluginHost::Create(PLUGIN_CLASS, {PluginActivity(), locale});
}

void TavroNews::Show() {
  if (!m_tavro_adv_pop || m_news_show || isDismissed) return;
  m_news_show = true;
  // The height is turned into a distance from the top: 720 - 150 = 570.
  m_tavro_adv_pop->Call("adv_view", {kFromLeft, Screen::Height() - kFromBottom});
}

void TavroNews::Hide() {
  if (!m_tavro_adv_pop || !m_news_show) return;
  m_news_show = false;
  m_tavro_adv_pop->Call("adv_view_off");
}

void TavroNews::RequestDestroy() {
  Hide();
  isDismissed = true;
}

bool TavroNews::CheckNowShow() const {
  return m_tavro_adv_pop && m_tavro_adv_pop->Call("reOpenFlag") == PluginValue(true);
}

}  // namespace vellmoor
