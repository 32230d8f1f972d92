#pragma once

#include "events/message/NovaLib_Message.h"

namespace vellmoor {

/// The game's message window. It has no tags of its own.
class GMessage : public NovaLib_Message {
 public:
  static GMessage* Instance() { return static_cast<GMessage*>(NovaLib_Message::Instance()); }
};

}  // namespace vellmoor
