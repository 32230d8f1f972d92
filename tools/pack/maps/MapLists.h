// The passes that turn map descriptions into the lists that the field loads.
#pragma once

#include "common/Content.h"

namespace vellmoor::pack {

/// Each map's characters, triggers and exits.
void WriteMapEventers(Content& content);
/// The chests, pick-ups, gates, panel puzzles and encounter zones of all maps.
void WriteMapObjects(Content& content);
/// The text of Assets/MapData.
std::string MapDataAsset(const Content& content);

/// Begins the event that runs when the party arrives: tile set, music, and who is absent.
Eventer& BeginArrival(Content& content, const MapSource& map);
/// The whole arrival event of a map that has no script for it.
void WriteDefaultArrival(Content& content, const MapSource& map);

}  // namespace vellmoor::pack
