// Tells the player what the game does with their data. It has the touches and the keys until it is closed.
#pragma once

#include "engine/core/Component.h"
#include "platform/desktop/ServiceSettings.h"

namespace vellmoor {

class Button;
class Text;

class PrivacyDialog : public Component {
 public:
  /// Over the current scene, unless one is open already.
  static void Open(const ServiceSettings::Words& words);

  void Describe(Fields& fields) override;
  /// Before the scenes, which must not see its keys.
  int Order() const override { return -60; }
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Close();

  Ref<Text> title, body;
  Ref<Button> closeButton;
};

}  // namespace vellmoor
