#pragma once

#include <complex>
#include <span>
#include <vector>

#include "platform/audio/FFTWindow.h"

namespace Engine {

// The magnitude spectrum of a block of samples: the block is weighed by the
// window and transformed; bin k of the first half holds the amplitude at
// k x rate / block size, scaled so that a sine of amplitude A whose
// frequency falls on a bin reads A there. The block size is a power of two.
class AudioSpectrum {
public:
    static bool IsPowerOfTwo(size_t count) { return count != 0 && (count & (count - 1)) == 0; }
    static float WindowWeight(FFTWindow window, size_t index, size_t count);
    // `samples` holds 2 x bins.size() values; `scratch` grows to that size once.
    static void Magnitudes(std::span<const float> samples, FFTWindow window, std::span<float> bins,
                           std::vector<std::complex<float>>& scratch);
};

}  // namespace Engine
