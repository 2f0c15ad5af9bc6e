/*
 * Stores the render settings in one shared state that starts from fixed defaults. Setters
 * overwrite a value and, for quality level and render scale, count the write as well; getters read
 * the same state back. No value is checked or clamped on the way in.
 */
#include "platform/services/RenderSettings.h"

#include <set>

#include "platform/render/Material.h"

namespace Engine {

namespace {
struct RenderSettingsValues {
    int qualityLevel = 2;
    int qualityLevelWrites = 0;
    float renderScale = RenderSettings::kAuthoredRenderScale;
    int renderScaleWrites = 0;
    std::set<std::string, std::less<>> keywords;
    std::shared_ptr<Material> skybox;
};

RenderSettingsValues& CurrentRenderSettings() {
    static RenderSettingsValues values;
    return values;
}
}  // namespace

int RenderSettings::QualityLevel() { return CurrentRenderSettings().qualityLevel; }
void RenderSettings::SetQualityLevel(int level) {
    // Writing the current value still counts: SetQualityLevel(2) on fresh settings leaves level 2
    // but one write.
    CurrentRenderSettings().qualityLevel = level;
    ++CurrentRenderSettings().qualityLevelWrites;
}
int RenderSettings::QualityLevelWrites() { return CurrentRenderSettings().qualityLevelWrites; }

float RenderSettings::RenderScale() { return CurrentRenderSettings().renderScale; }
void RenderSettings::SetRenderScale(float scale) {
    CurrentRenderSettings().renderScale = scale;
    ++CurrentRenderSettings().renderScaleWrites;
}
int RenderSettings::RenderScaleWrites() { return CurrentRenderSettings().renderScaleWrites; }

void RenderSettings::EnableKeyword(const std::string& keyword) { CurrentRenderSettings().keywords.insert(keyword); }
void RenderSettings::DisableKeyword(const std::string& keyword) {
    auto it = CurrentRenderSettings().keywords.find(keyword);
    // Disabling a keyword that is not enabled changes nothing.
    if (it != CurrentRenderSettings().keywords.end()) CurrentRenderSettings().keywords.erase(it);
}
bool RenderSettings::IsKeywordEnabled(const std::string& keyword) { return CurrentRenderSettings().keywords.contains(keyword); }

// The pointer does not own the material: after SetSkybox() or Reset() it stays valid only if
// someone else shares ownership.
Material* RenderSettings::Skybox() { return CurrentRenderSettings().skybox.get(); }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { CurrentRenderSettings().skybox = std::move(material); }

// Also sets both write counts back to zero and releases the sky material.
void RenderSettings::Reset() { CurrentRenderSettings() = RenderSettingsValues{}; }

}  // namespace Engine
