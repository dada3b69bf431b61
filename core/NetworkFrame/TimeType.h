#pragma once

namespace NetworkFrame {

// The clock of a timer: real seconds, game seconds (follow the time scale), or the pause-aware
// clock of TimeManager.
enum class TimeType { Unscaled = 0, Scaled = 1, Fixed = 2 };

}  // namespace NetworkFrame
