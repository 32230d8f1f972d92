// The small panel of news on the title.
#pragma once

#include "engine/core/Component.h"
#include "platform/desktop/ServiceSettings.h"

namespace vellmoor {

class Text;

class NewsPanel : public Component {
 public:
  /// A hidden one, which goes with the current scene.
  static NewsPanel* Create(const ServiceSettings::Words& words);
  /// `topLeft` is in pixels from the screen's top left. The panel moves up where it would run off the bottom.
  void ShowAt(Vec2 topLeft);

  void Describe(Fields& fields) override;

 private:
  Ref<Node> plate;
  Ref<Text> title, body;
  /// Units kept free below the panel.
  float bottomMargin = 0;
};

}  // namespace vellmoor
