// Turns a click on its node's button into an action, usually a value latched in the UIManager, and a sound.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "framework/ui/eButtonType.h"
#include "framework/ui/eButtonUniquType.h"

namespace vellmoor {

class ButtonController : public Component {
 public:
  /// A button without an action stays silent too.
  void ClickButton();
  void SetButtonEvent(std::function<void()> action) { buttonEvent = std::move(action); }
  void AddButtonEvent(std::function<void()> action);
  virtual void PlaySe();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

  eButtonType actionType = eButtonType::Default;
  int groupNumber = 0;
  int selectNumber = -1;
  eButtonUniquType uniqueType = eButtonUniquType::None;
  bool isPlaySe = true;
  /// Silent while an event blocks input.
  bool isEventCanselSE = false;
  std::function<void()> buttonEvent;

 protected:
  /// A subclass's own part of a click.
  virtual void DeriveClickButton() {}

 private:
  static bool IsEventBlockingInput();
};

/// Shows the next of its sprites on every click.
class ButtonControllerChangeImage : public ButtonController {
 public:
  void Describe(Fields& fields) override;

  std::vector<SpritePtr> changeSprite;
  int nowButtonIndex = 0;

 protected:
  void DeriveClickButton() override;
};

}  // namespace vellmoor
