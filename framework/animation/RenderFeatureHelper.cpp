/*
 * Wraps the lookup of one named render feature in the current pipeline asset, so that callers can
 * switch or query it without handling exceptions. Both methods use the same feature type and name,
 * so the query reports the flag that the switch sets.
 */
#include "framework/animation/RenderFeatureHelper.h"

#include <exception>
#include <string>

#include "framework/BraskLogger.h"
#include "framework/animation/RenderPipelineAssetExtensions.h"
#include "platform/render/RenderPipeline.h"

namespace Brask {

void RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(bool enable) {
    try {
        // The returned feature pointer is dropped, so a missing feature is neither reported nor
        // logged.
        RenderPipelineAssetExtensions::EnableRenderFeature<Engine::RenderObjectsFeature>(
            &Engine::RenderPipeline::CurrentAsset(), RenderCharacterFeatureName, enable);
    } catch (const std::exception& error) {
        BraskLogger::LogError(std::string("Failed to enable character visibility through obstacles: ") + error.what());
    }
}

bool RenderFeatureHelper::IsCharacterVisibilityThroughObstaclesEnabled() {
    try {
        return RenderPipelineAssetExtensions::IsRenderFeatureActive<Engine::RenderObjectsFeature>(
            &Engine::RenderPipeline::CurrentAsset(), RenderCharacterFeatureName);
    } catch (const std::exception& error) {
        BraskLogger::LogError(std::string("Failed to get state of character visibility through obstacles: ") +
                              error.what());
        // After a logged failure the caller sees the same false as for a switched-off feature.
        return false;
    }
}

}  // namespace Brask
