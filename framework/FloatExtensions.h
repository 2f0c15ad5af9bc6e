#pragma once

#include <string>

namespace Brask {

class FloatExtensions {
public:
    // The value clamped to 0..1 as whole percents, cut toward zero ("37%");
    // NaN gives "0%".
    static std::string ToPercentsString(float value);
    static bool IsAlmostEqual(float value, float other, float tolerance);
};

}  // namespace Brask
