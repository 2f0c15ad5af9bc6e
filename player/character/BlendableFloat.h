#pragma once

#include <algorithm>

namespace Tundralis::Gameplay {

// A value blending from Previous to Next over Duration seconds of Timer.
struct BlendableFloat {
    float Next = 1.0f;
    float Previous = 1.0f;
    float Timer = 0.2f;
    float Duration = 0.2f;

    float GetValue() const {
        const float t = Duration > 0.0f ? std::clamp(Timer / Duration, 0.0f, 1.0f) : 1.0f;
        return Previous + (Next - Previous) * t;
    }
    // A new blend starts from the value shown now.
    void ResetTimer() {
        Previous = GetValue();
        Timer = 0.0f;
    }
};

}  // namespace Tundralis::Gameplay
