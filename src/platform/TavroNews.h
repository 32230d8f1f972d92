// The bridge to the plug-in that shows the news pop-up over the title.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/plugins/PluginHost.h"

namespace vellmoor {

class TavroNews : public Component {
 public:
  static constexpr const char* PLUGIN_CLASS = "game.tavro.newsview.tavroAdvPop";

  /// `locale` is "ja" or "en". The plug-in object is made once only.
  void Create(const std::string& locale);
  void Show();
  void Hide();
  /// Hides the pop-up for good: not even a resume brings it back.
  void RequestDestroy();
  bool CheckNowShow() const;
  bool CheckProcCancel() const { return !m_tavro_adv_pop; }

  void OnPause() override { Hide(); }
  void OnResume() override { Show(); }
  static void Log(const std::string& message) { vellmoor::Log::Debug("{}", message); }

 private:
  std::optional<PluginObject> m_tavro_adv_pop;
  bool m_news_show = false;
  bool isDismissed = false;
};

}  // namespace vellmoor
