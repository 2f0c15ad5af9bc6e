#pragma once

namespace Engine {

// Which clock a timed wait reads: scaled time stops at time scale 0, the other two do not.
enum class DelayClock {
    Scaled = 0,    // Time::ScaledTime
    Unscaled = 1,  // Time::UnscaledTime
    Realtime = 2,  // Time::RealtimeSinceStartup
};

}  // namespace Engine
