// The bridge to the plug-in that starts a mail to the publisher.
#pragma once

#include "engine/core/Log.h"

namespace vellmoor {

class TavroOtoiawase {
 public:
  static constexpr const char* PLUGIN_CLASS = "game.tavro.sendmail.SendMail";

  /// The plug-in places its own form, so `yPosRate` has no effect.
  static void Otoiawase(float yPosRate);
  static void Log(const std::string& message) { vellmoor::Log::Debug("{}", message); }
};

}  // namespace vellmoor
