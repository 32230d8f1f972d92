// What the debug buttons, sliders and lists share.
#pragma once

#include <map>
#include <string_view>

#include "debug/DebugController.h"
#include "engine/scene/Fields.h"
#include "events/GEvent.h"
#include "framework/scene/LoadingManager.h"
#include "framework/scene/SceneChangeManager.h"
#include "gamestate/OriginalGameData.h"

namespace vellmoor::debug_support {

inline DebugController& Debug() { return *DebugController::Instance(); }
inline OriginalGameData& Data() { return *OriginalGameData::Instance(); }
inline GEvent& Events() { return *GEvent::Instance(); }

/// Before start-up has read the saves, and between two scenes, the game's state is no whole game.
inline bool IsGameAtRest() {
  return Data().SystemSaveDataWriteOK && !LoadingManager::Instance()->IsNowLoading &&
         !SceneChangeManager::Instance()->IsNowSceneChange;
}

/// Slot 0 is the game's own.
inline int FileOfSlot(int slot) { return SDH::FILE_KIND_ORIGINAL + slot; }

/// Reads the field "method", which names one of the handlers.
template <class Handler>
void ReadMethod(Fields& fields, const std::map<std::string_view, Handler>& handlers, Handler& handler) {
  const Value* name = fields.Take("method");
  if (!name) return;
  const auto found = handlers.find(name->text);
  if (found == handlers.end()) name->Fail("there is no debug method '" + name->text + "'");
  handler = found->second;
}

}  // namespace vellmoor::debug_support
