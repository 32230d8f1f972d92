/*
 * Keeps the battle's events in reading order and starts at most one per call, resuming the scan on
 * the next.
 */
#include "battle/turns/BattleEventerManager.h"

namespace vellmoor {

void BattleEventerManager::OnCreate() {
  CheckInstance();
  Init();
}

void BattleEventerManager::Init() {
  RestartScan();
  eventList.clear();
}

void BattleEventerManager::ListCreate(GEvent& engine) { eventList.push_back(BattleEventer::Read(engine)); }

bool BattleEventerManager::CheckEventer(int timing) {
  if (timing != scanTiming) RestartScan();
  scanTiming = timing;
  while (IndexCount < std::ssize(eventList)) {
    // The index moves on before the start, so the same event isn't tried twice in one scan.
    if (eventList[IndexCount++].UpdateEventer(1 << timing)) return true;
  }
  RestartScan();
  return false;
}

}  // namespace vellmoor
