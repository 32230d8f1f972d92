/*
 * Starts the mail by one static plug-in call that passes the activity and the game's id.
 */
#include "platform/TavroOtoiawase.h"

#include "engine/plugins/PluginHost.h"
#include "gamestate/constants/GDH.h"

namespace vellmoor {

void TavroOtoiawase::Otoiawase(float /*yPosRate*/) {
  PluginHost::CallStatic(PLUGIN_CLASS, "otoiawase", {PluginActivity(), std::string(GDH::APP_ID), std::string()});
}

}  // namespace vellmoor
