#pragma once

namespace Engine {

// 2D gradient noise of our own: a fixed shuffled lattice of gradients,
// quintic fade; values from about 0 to 1 (0.5 at every lattice point).
class PerlinNoise {
public:
    static float Sample(float x, float y);
};

}  // namespace Engine
