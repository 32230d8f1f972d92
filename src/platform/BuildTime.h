// When this program was built. The build writes the definition (cmake/BuildTime.cmake).
#pragma once

namespace vellmoor {

/// Two lines in UTC, "YYYY/MM/DD" and "hh:mm:ss".
const char* BuildTime();

}  // namespace vellmoor
