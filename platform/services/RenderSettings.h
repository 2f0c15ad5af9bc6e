#pragma once

#include <string>

namespace Engine {

// The render settings the game may change: the engine's quality level, the
// current render pipeline's render scale and the global shader keywords.
// Headless: the values are kept (nothing is drawn) and the writes counted so
// tests can tell a write from an untouched value. Reset() brings the defaults.
class RenderSettings {
public:
    static constexpr float kAuthoredRenderScale = 1.0f;

    static int QualityLevel();
    static void SetQualityLevel(int level);
    static int QualityLevelWrites();

    static float RenderScale();
    static void SetRenderScale(float scale);
    static int RenderScaleWrites();

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);

    static void Reset();
};

}  // namespace Engine
