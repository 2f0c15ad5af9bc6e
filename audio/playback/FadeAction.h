#pragma once

namespace KorvaneAudio {

// What happens to a voice when its fade ends.
enum class FadeAction { None = 0, StopAndRelease = 1, Virtualize = 2 };

}  // namespace KorvaneAudio
