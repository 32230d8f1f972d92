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
  /// `topLeft` is in pixels from the screen's top left. Its distances from the left and bottom edges are taken as
  /// canvas units, so that the panel keeps its place in the title on a screen of any size.
  void ShowAt(Vec2 topLeft);

  void Describe(Fields& fields) override;

 private:
  Ref<Node> plate;
  Ref<Text> title, body;
  /// Units from the given point down to the panel.
  float drop = 0;
};

}  // namespace vellmoor
