/*
 * Names the roll-off shapes that sources read from assets as 0 to 2.
 */
#pragma once

namespace Engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

}  // namespace Engine
