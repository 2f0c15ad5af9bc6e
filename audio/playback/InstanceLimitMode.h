#pragma once

namespace KorvaneAudio {

// Scope of an effect's concurrency and minimum-delay limits.
enum class InstanceLimitMode { Global = 0, PerTransform = 1, PerContext = 2, PerVector3 = 3 };

}  // namespace KorvaneAudio
