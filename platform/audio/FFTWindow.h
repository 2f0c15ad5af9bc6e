#pragma once

namespace Engine {

// The window a spectrum read-out weighs its samples with.
enum class FFTWindow : int {
    Rectangular = 0,
    Triangle = 1,
    Hamming = 2,
    Hanning = 3,
    Blackman = 4,
    BlackmanHarris = 5,
};

}  // namespace Engine
