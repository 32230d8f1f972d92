#include "events/library/SupportBridge.h"

namespace vellmoor {

void SupportBridge::SetJixtuki() {
  EMYURETAFLAG = true;
  NovaLibrary = PluginHost::Create(SUPPORT_CLASS);
}

std::optional<PluginValue> SupportBridge::Call(const char* method, PluginArguments arguments) const {
  return NovaLibrary ? NovaLibrary->Call(method, std::move(arguments)) : std::nullopt;
}

}  // namespace vellmoor
