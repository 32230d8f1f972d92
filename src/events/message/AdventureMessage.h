#pragma once

#include "events/message/NovaLib_Message.h"

namespace vellmoor {

/// The message window as the talk layer sees it; it needs nothing beyond the plain one.
class AdventureMessage : public NovaLib_Message {};

}  // namespace vellmoor
