#include "platform/services/RenderSettings.h"

#include <set>

#include "platform/render/Material.h"

namespace Engine {

namespace {
struct Values {
    int qualityLevel = 2;
    int qualityLevelWrites = 0;
    float renderScale = RenderSettings::kAuthoredRenderScale;
    int renderScaleWrites = 0;
    std::set<std::string, std::less<>> keywords;
    std::shared_ptr<Material> skybox;
};

Values& Current() {
    static Values values;
    return values;
}
}  // namespace

int RenderSettings::QualityLevel() { return Current().qualityLevel; }
void RenderSettings::SetQualityLevel(int level) {
    Current().qualityLevel = level;
    ++Current().qualityLevelWrites;
}
int RenderSettings::QualityLevelWrites() { return Current().qualityLevelWrites; }

float RenderSettings::RenderScale() { return Current().renderScale; }
void RenderSettings::SetRenderScale(float scale) {
    Current().renderScale = scale;
    ++Current().renderScaleWrites;
}
int RenderSettings::RenderScaleWrites() { return Current().renderScaleWrites; }

void RenderSettings::EnableKeyword(const std::string& keyword) { Current().keywords.insert(keyword); }
void RenderSettings::DisableKeyword(const std::string& keyword) {
    auto it = Current().keywords.find(keyword);
    if (it != Current().keywords.end()) Current().keywords.erase(it);
}
bool RenderSettings::IsKeywordEnabled(const std::string& keyword) { return Current().keywords.contains(keyword); }

Material* RenderSettings::Skybox() { return Current().skybox.get(); }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Current().skybox = std::move(material); }

void RenderSettings::Reset() { Current() = Values{}; }

}  // namespace Engine
