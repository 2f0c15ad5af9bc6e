#pragma once

namespace Engine {

// How a force given to a rigid body is applied.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace Engine
