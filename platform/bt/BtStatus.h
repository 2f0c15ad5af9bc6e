#pragma once

namespace Engine {

// What a behaviour-tree node answers each tick.
enum class BtStatus { Running, Success, Failure };

const char* BtStatusName(BtStatus status);

}  // namespace Engine
