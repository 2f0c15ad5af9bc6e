#pragma once

namespace KorvaneAudio {

// A smaller non-zero number is more important; NeverSteal voices are never taken.
enum class StealPriority { NeverSteal = 0, High = 1, Medium = 2, Low = 3 };

}  // namespace KorvaneAudio
