// The steps that know the field and its scripts.
#include "drive/Driver.h"

namespace vellmoor {

void AddFieldSteps(Driver&) {}

}  // namespace vellmoor
