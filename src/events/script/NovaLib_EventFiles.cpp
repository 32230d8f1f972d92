// The table of open event files, and loading an eventer with its texts into a slot.
#include <algorithm>

#include "engine/core/Log.h"
#include "events/script/NovaLib_Event.h"
#include "events/system/NovaLib_GSystem.h"
#include "framework/locale/LocaleManager.h"

namespace vellmoor {
namespace {

// The mask keeps the shift below 32, as a wider one is undefined. Slot numbers that are 32 apart
// map to the same bit.
std::uint32_t UseBit(int slot) { return std::uint32_t{1} << (slot & 31); }

}  // namespace

int NovaLib_Event::OpenEventFile(const std::string& file) {
  return OpenEventFile(file, NovaLib_GSystem::GetLoadResourceBuffer(file));
}

int NovaLib_Event::OpenEventFile(const std::string& file, std::optional<Bytes> bytes, int slot) {
  // An empty name marks a free entry, which is why a file without a name is refused. A full table
  // gives -1.
  const auto entry = std::ranges::find(openFiles, "", &OpenFile::openFileName);
  if (file.empty() || entry == openFiles.end()) return -1;
  *entry = {file, std::move(bytes), UseBit(slot)};
  return static_cast<int>(entry - openFiles.begin());
}

int NovaLib_Event::GetEventFileData(const std::string& file, int slot, bool doMake) {
  if (file.empty()) return -1;
  const auto entry = std::ranges::find(openFiles, file, &OpenFile::openFileName);
  if (entry != openFiles.end()) return static_cast<int>(entry - openFiles.begin());
  // An entry is made even when the resource is missing, so its index alone does not prove that
  // there is data.
  return doMake ? OpenEventFile(file, NovaLib_GSystem::GetLoadResourceBuffer(file), slot) : -1;
}

void NovaLib_Event::ReleaseEventFile(const std::string& file) {
  ReleaseEventFile(GetEventFileData(file, NO_SLOT_USER, false));
}

void NovaLib_Event::ReleaseEventFile(int entry) {
  // The range test lets callers pass on the -1 of a failed lookup. Clearing the entry empties its
  // name, which makes it free for the next file.
  if (entry >= 0 && entry < OPEN_EVENT_MAX_COUNT) openFiles[entry] = {};
}

void NovaLib_Event::StopUsingFile(const std::string& file, int slot) {
  const int entry = GetEventFileData(file, slot, false);
  if (entry < 0) return;
  openFiles[entry].openFileUse &= ~UseBit(slot);
  // The entry goes once no slot's bit is left in it.
  if (openFiles[entry].openFileUse == 0) ReleaseEventFile(entry);
}

// Fails for an empty name, a full table or an entry without data; only the empty name goes
// unlogged. Callers must be ready for a FormatError from bytes that do not parse.
std::optional<EventFile> NovaLib_Event::ReadEventFile(const std::string& file, int slot) {
  const int entry = GetEventFileData(file, slot, true);
  if (entry >= 0 && openFiles[entry].openFileData) return EventFile(*openFiles[entry].openFileData);
  if (!file.empty()) Log::Warning("The event file {} cannot be opened", file);
  return std::nullopt;
}

bool NovaLib_Event::SetEventStringData(int slot, const std::string& file) {
  const eLocaleLanguage language = LocaleManager::NowLanguage();
  // For the file "a" the name is "ev_str_a" followed by the language's own ending.
  const std::string name = "ev_str_" + file + eLocaleLanguageExtension::GetEventName(language);
  const std::optional<Bytes> bytes = NovaLib_GSystem::GetLoadResourceBuffer(name);
  if (!bytes) {
    Log::Warning("The string table {} cannot be opened", name);
    return false;
  }
  // The slot's texts are replaced only after parsing succeeds, so a FormatError leaves the old
  // ones in place.
  slots[slot].eventStringData = ParseStringTable(*bytes, language == eLocaleLanguage::EN);
  return true;
}

// Returns the slot, or -1 on failure. Everything that can fail, the texts last, comes before the
// slot's other fields change, so a failed load leaves the former script and its texts as they
// were.
int NovaLib_Event::LoadInto(int slot, const std::string& file, const std::string& eventer) {
  if (slot < 0) return -1;
  try {
    const std::optional<EventFile> contents = ReadEventFile(file, slot);
    std::optional<Eventer> found = contents ? contents->Find(eventer) : std::nullopt;
    if (found && SetEventStringData(slot, file)) {
      Slot& loaded = slots[slot];
      loaded.eventerFileName = file;
      loaded.eventerEventerName = eventer;
      loaded.eventer = std::move(*found);
      loaded.readPosition = 0;
      // Return addresses are positions in the former code and would mean nothing in the new one.
      loaded.backupAddressFromSubEvent.clear();
      loaded.isActive = true;
      return slot;
    }
  } catch (const FormatError& error) {
    Log::Error("Script {}/{} or its string table is malformed: {}", file, eventer, error.what());
  }
  // A missing eventer, missing texts and a caught FormatError all arrive here, so a failed load
  // does not keep its hold on the file.
  StopUsingFile(file, slot);
  return -1;
}

void NovaLib_Event::CreateEventNameList(const std::string& file, std::vector<std::string>& names) {
  // The free slot only lends its number to mark the file as in use; nothing is loaded into it.
  // With no slot free, the list stays as it was.
  const int slot = FindFreeSlot(0, EventMaxNumber - 1);
  if (slot < 0) return;
  try {
    if (const std::optional<EventFile> contents = ReadEventFile(file, slot)) {
      // Names are appended, so whatever the caller already had in the list stays.
      names.insert(names.end(), contents->Names().begin(), contents->Names().end());
    }
  } catch (const FormatError& error) {
    Log::Error("The event file {} is malformed: {}", file, error.what());
  }
  // This stands after the catch so that a malformed file is let go as well.
  StopUsingFile(file, slot);
}

}  // namespace vellmoor
