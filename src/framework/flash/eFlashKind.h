// The ways in which a button or image can pulse.
#pragma once

namespace vellmoor {

enum class eFlashKind { Default = 0, Fast = 1, AlphaOnly = 2 };

}  // namespace vellmoor
