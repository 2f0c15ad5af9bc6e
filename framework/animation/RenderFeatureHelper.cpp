#include "framework/animation/RenderFeatureHelper.h"

#include <exception>
#include <string>

#include "framework/BraskLogger.h"
#include "platform/render/RenderPipeline.h"

namespace Brask {

void RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(bool enable) {
    try {
        if (Engine::RendererFeature* feature = Engine::RenderPipeline::FindFeature(RenderCharacterFeatureName))
            feature->SetActive(enable);
    } catch (const std::exception& error) {
        BraskLogger::LogError(std::string("Failed to enable character visibility through obstacles: ") + error.what());
    }
}

bool RenderFeatureHelper::IsCharacterVisibilityThroughObstaclesEnabled() {
    try {
        const Engine::RendererFeature* feature = Engine::RenderPipeline::FindFeature(RenderCharacterFeatureName);
        return feature != nullptr && feature->isActive;
    } catch (const std::exception& error) {
        BraskLogger::LogError(std::string("Failed to get state of character visibility through obstacles: ") +
                              error.what());
        return false;
    }
}

}  // namespace Brask
