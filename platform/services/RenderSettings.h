#pragma once

#include <memory>
#include <string>

namespace Engine {

class Material;

// The render settings the game may change: the engine's quality level, the
// current render pipeline's render scale, the global shader keywords and the
// sky material.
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

    // The scene's sky material; null when the scene has none. Shared, so the
    // settings keep it alive while it is set.
    static Material* Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);

    static void Reset();
};

}  // namespace Engine
