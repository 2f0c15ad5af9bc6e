/*
 * Computes the weight of one sample under a chosen window and turns a block of samples into the
 * amplitude of each frequency bin. Magnitudes clears the bins, checks the sizes, weighs the
 * samples into the scratch buffer, transforms that buffer in place and scales its first half into
 * the bins. It keeps no state of its own, so a caller that passes the same scratch buffer again
 * with the same count reuses its memory.
 */
#include "platform/audio/AudioSpectrum.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

// The division by count - 1 makes the window symmetric, with its last sample at phase 2 pi; a
// count below 2 would divide by zero and returns 1 first.
float AudioSpectrum::WindowWeight(FFTWindow window, size_t index, size_t count) {
    if (count < 2) return 1.0f;
    const double n = static_cast<double>(index);
    const double last = static_cast<double>(count - 1);
    const double phase = 2.0 * std::numbers::pi * n / last;
    switch (window) {
        case FFTWindow::Rectangular: return 1.0f;
        case FFTWindow::Triangle: return static_cast<float>(1.0 - std::abs(2.0 * n / last - 1.0));
        case FFTWindow::Hamming: return static_cast<float>(0.54 - 0.46 * std::cos(phase));
        case FFTWindow::Hanning: return static_cast<float>(0.5 - 0.5 * std::cos(phase));
        case FFTWindow::Blackman: return static_cast<float>(0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase));
        case FFTWindow::BlackmanHarris:
            return static_cast<float>(0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2.0 * phase) -
                                      0.01168 * std::cos(3.0 * phase));
    }
    return 1.0f;
}

void AudioSpectrum::Magnitudes(std::span<const float> samples, FFTWindow window, std::span<float> bins,
                               std::vector<std::complex<float>>& scratch) {
    const size_t count = samples.size();
    for (float& bin : bins) bin = 0.0f;
    // A size that does not fit leaves the bins at 0, as they were cleared above: 64 samples need
    // exactly 32 bins.
    if (!IsPowerOfTwo(count) || bins.size() * 2 != count) return;
    if (scratch.size() != count) scratch.assign(count, {});
    double weightSum = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const float weight = WindowWeight(window, i, count);
        weightSum += weight;
        scratch[i] = {samples[i] * weight, 0.0f};
    }
    // In-place iterative radix-2 transform: bit-reversed order, then butterflies.
    for (size_t i = 1, j = 0; i < count; ++i) {
        // Adds one to j with its bits mirrored: for a count of 8, j runs 4, 2, 6, 1, 5, 3, 7 as i
        // runs from 1 to 7. Swapping only when i < j moves each pair once; a second swap would
        // undo the first.
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(scratch[i], scratch[j]);
    }
    for (size_t length = 2; length <= count; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<float> step(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
        for (size_t start = 0; start < count; start += length) {
            std::complex<float> twiddle(1.0f, 0.0f);
            for (size_t k = 0; k < length / 2; ++k) {
                const std::complex<float> even = scratch[start + k];
                const std::complex<float> odd = scratch[start + k + length / 2] * twiddle;
                scratch[start + k] = even + odd;
                scratch[start + k + length / 2] = even - odd;
                twiddle *= step;
            }
        }
    }
    // A window can weigh everything 0, as Triangle does with two samples; the bins then stay 0
    // instead of being divided by 0.
    if (weightSum <= 0.0) return;
    // A sine's energy is split between two mirrored bins, hence the 2. Rectangular over 64 samples
    // sums to 64, so a peak of 32 x A times 2 / 64 reads A.
    const float scale = static_cast<float>(2.0 / weightSum);
    for (size_t k = 0; k < bins.size(); ++k) bins[k] = std::abs(scratch[k]) * scale;
}

}  // namespace Engine
