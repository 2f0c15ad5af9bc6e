#pragma once

#include "platform/core/Color.h"

namespace Brask {

class ColorExtensions {
public:
    // Red, green and blue times 2^intensity; alpha 1.
    static Engine::Color ToHDR(const Engine::Color& color, float intensity);
    static Engine::Color SetAlpha(const Engine::Color& color, float alpha);
};

}  // namespace Brask
