/*
 * Holds the step countdown of one encounter zone. SetData places the zone and draws a first count
 * by its rate type, and CheckRndCount then uses it up and draws again.
 */
#include "field/encounters/EncountData.h"

#include "debug/DebugController.h"
#include "engine/core/Random.h"
#include "events/GEvent.h"
#include "field/maps/MapUnits.h"

namespace vellmoor {

void EncountData::SetData(GEvent& evt) {
  CtrlIndex = evt.ReadShort();
  const auto [left, top, width, height] = evt.ReadShorts<4>();
  CollRect.Set(0, 0, width, height);
  // The record gives the top left corner in chips, with y going down; the node stands at the
  // centre. Left 2 and width 4 give x at 4 chips.
  GetNode().position = Vec3((left + width / 2) * kChipSize, -(top + height / 2) * kChipSize, 1);
  WeatherType = evt.ReadShort();
  EncountRateType = evt.ReadShort();
  SetRndData();
}

void EncountData::SetRndData() {
  const DebugController& tuning = *DebugController::Instance();
  switch (EncountRateType) {
    case RATE_LOW: EncRndData = Random::Range(tuning.DebugEncLowMin, tuning.DebugEncLowMax); break;
    case RATE_MIDDLE: EncRndData = Random::Range(tuning.DebugEncMiddleMin, tuning.DebugEncMiddleMax); break;
    case RATE_HIGH: EncRndData = Random::Range(tuning.DebugEncHighMin, tuning.DebugEncHighMax); break;
  }
}

bool EncountData::CheckRndCount() {
  // A drawn 3 passes three steps and ends on the fourth.
  if (--EncRndData >= 0) return false;
  SetRndData();
  return true;
}

}  // namespace vellmoor
