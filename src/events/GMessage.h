#pragma once

#include "events/message/AdventureMessage.h"

namespace vellmoor {

/// The game's message window. It has no tags of its own.
class GMessage : public AdventureMessage {
 public:
  static GMessage* Instance() { return static_cast<GMessage*>(NovaLib_Message::Instance()); }
};

}  // namespace vellmoor
