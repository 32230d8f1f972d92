// Feeds the keyboard, mouse, touch screen and gamepads to `Input`.
#pragma once

#include <SDL.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/sdl/Handles.h"

namespace vellmoor {

class Devices {
 public:
  Devices();

  /// `letterbox` is where the picture is in the window, whose size is `windowSize`.
  void Handle(const SDL_Event& event, const Rect& letterbox, Vec2 windowSize);
  /// Starts or stops the input method as the game asks.
  void FollowTextEditing(const Rect& letterbox);

 private:
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandlePadButton(const SDL_ControllerButtonEvent& button);
  void OpenGamepads();
  void FeedControls() const;
  bool AnyKeyDown(std::initializer_list<SDL_Scancode> codes) const;
  bool AnyPadButton(SDL_GameControllerButton button) const;
  float PadAxis(SDL_GameControllerAxis axis) const;

  std::set<SDL_Scancode> keysDown;
  /// Kept from the events: asked directly, a pad has already forgotten a tap that fell within one frame.
  std::set<std::pair<SDL_JoystickID, int>> padButtonsDown;
  std::vector<std::unique_ptr<SDL_GameController, Destroyer<SDL_GameControllerClose>>> gamepads;
  bool editing = false;
};

}  // namespace vellmoor
