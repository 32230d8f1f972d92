// The desktop's side of every plug-in that the game and its library call.
#pragma once

namespace vellmoor {

class Desktop;

/// Registers them with the running engine's `PluginHost`, and cancels the reminders of earlier runs. The desktop must
/// outlive the engine.
void InstallDesktopPlugins(Desktop& desktop);

}  // namespace vellmoor
