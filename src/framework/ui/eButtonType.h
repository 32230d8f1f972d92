// What a press of a button latches in the UIManager.
#pragma once

namespace vellmoor {

enum class eButtonType { Default = 0, Yes = 1, No = 2, Select = 3, Unique = 4, List = 5 };

}  // namespace vellmoor
