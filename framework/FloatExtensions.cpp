#include "framework/FloatExtensions.h"

#include <cmath>

#include "framework/TextFormat.h"

namespace Brask {

std::string FloatExtensions::ToPercentsString(float value) {
    if (std::isnan(value)) return "0%";
    const float clamped = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
    return TextFormat::Format("{0}%", static_cast<int>(clamped * 100.0f));
}

bool FloatExtensions::IsAlmostEqual(float value, float other, float tolerance) {
    return std::fabs(value - other) <= tolerance;
}

}  // namespace Brask
