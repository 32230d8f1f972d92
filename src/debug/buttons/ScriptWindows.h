// The windows that outlive a scene and wait for a script. A tester may end that script, or leave its scene, at any
// time.
#pragma once

namespace vellmoor::debug_support {

bool IsScriptWindowOpen();
/// Takes them all away unanswered, and lets the player go.
void CloseScriptWindows();

}  // namespace vellmoor::debug_support
